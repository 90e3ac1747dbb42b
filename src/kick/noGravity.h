#pragma once
// The gravity button, and a catcher that puts bodies that touch it back at the top of the screen.
#include "platform/core/Script.h"

class noGravity : public plat::Script {
public:
    bool isGravity = false;
    plat::Vec2 screenBounds;
    float offset = 1;

    void gravityChange();

    void start() override;
    void onCollisionEnter(const plat::Collision& c) override;
};
