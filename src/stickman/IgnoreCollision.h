#pragma once
// Keeps the stickman's own parts from colliding with one another (every pair of its colliders, and
// of its children's), and the stickman from colliding with anything tagged "Player".
#include "platform/core/Script.h"

class IgnoreCollision : public plat::Script {
public:
    void start() override;
    void onCollisionEnter(const plat::Collision& c) override;
};
