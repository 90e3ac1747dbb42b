#pragma once
// Keeps a gun turned towards the aiming point, every frame.
#include "platform/core/Script.h"

class lookgun : public plat::Script {
public:
    plat::Ref<plat::SceneObject> Target;

    void start() override;
    void update() override;
};
