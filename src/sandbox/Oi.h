#pragma once
// Keeps an interface element (a label) over a world object, through the main camera.
#include "platform/core/Script.h"

class Oi : public plat::Script {
public:
    plat::Ref<plat::SceneObject> targetObject;
    plat::Ref<plat::SceneObject> canvas;

    void update() override;
};
