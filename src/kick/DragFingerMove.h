#pragma once
// Makes its own body follow the first finger on the screen.
#include "platform/physics/RigidBody.h"
#include "platform/core/Script.h"

class DragFingerMove : public plat::Script {
public:
    plat::Ref<plat::RigidBody> rb;
    float moveSpeed = 10;

    void start() override;
    void update() override;
};
