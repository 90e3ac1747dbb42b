#pragma once
// Movers: `Speed` slides its object along its right direction; `Speed1` is a booster pad that sets
// the horizontal speed of the object it names when anything enters it.
#include "platform/core/Script.h"

class Speed : public plat::Script {
public:
    float moveSpeed = 5;
    void update() override;
};

class Speed1 : public plat::Script {
public:
    plat::Ref<plat::SceneObject> objectToMove;
    float movementSpeed = 5;
    void onTriggerEnter(plat::Collider& other) override;
};
