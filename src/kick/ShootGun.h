#pragma once
// A gun that fires one or more bullets per shot with a random spread and gives them a velocity.
#include "platform/Script.h"
#include "platform/Template.h"

class ShootGun : public plat::Script {
public:
    plat::Template bullet;
    plat::Ref<plat::SceneObject> shotPoint;
    float startTimeBtwShots = 0.2f;
    int ammo = 10;
    int realoadTime = 2;
    float spread = 0;
    float bulletSpread = 20;
    int bulletSpab = 0;

    void start() override;
    void update() override;

private:
    plat::Sequence reload();
    float timeBtwShots = 0;
    int currentAmmo = 0;
};
