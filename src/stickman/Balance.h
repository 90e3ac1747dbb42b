#pragma once
// Holds one body of the stickman (the torso, as a rule) at a fixed angle every frame, so it stays
// upright; switched off, the body is left to physics and the stickman can fall.
#include "platform/core/Script.h"
#include "platform/physics/RigidBody.h"

class Balance : public plat::Script {
public:
    float targetRotation = 0;
    plat::Ref<plat::RigidBody> rb;
    bool work = true;

    void Stop_Work();
    void Countinue_Work();

    void start() override;
    void update() override;

private:
    float force = 180;
};
