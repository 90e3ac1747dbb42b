#pragma once
// A thrown or homing weapon: flies at the target, and on reaching a part of it damages and pays.
// A plain weapon then sticks in the target; a rocket pushes it and explodes.
#include "kick/ObjectSpawner.h"
#include "platform/render/Animator.h"
#include "platform/physics/RigidBody.h"
#include "platform/core/Script.h"

class WeaponKick : public plat::Script {
public:
    float speed = 5;
    int damage = 10;
    plat::Ref<plat::SceneObject> player;
    plat::Ref<plat::RigidBody> rb2D;
    plat::Ref<plat::Animator> animRaket;
    float forceExplosion = 0;
    bool isRaket = false;
    bool blunt = false;  // sounds like a blow, not a stab (the hammer)
    int scoreDecrease = 1;
    bool isMove = true;
    plat::Ref<plat::SceneObject> fire;
    plat::Ref<ObjectSpawner> spawn;
    bool footprint = false;

    void start() override;
    void update() override;
    void onTriggerEnter(plat::Collider& other) override;

private:
    void showHit(plat::Collider& part);
};
