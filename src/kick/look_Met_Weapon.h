#pragma once
// Turns a weapon towards the aiming point once, when it starts.
#include "platform/core/Script.h"

class look_Met_Weapon : public plat::Script {
public:
    plat::Ref<plat::SceneObject> Target;

    void start() override;
};
