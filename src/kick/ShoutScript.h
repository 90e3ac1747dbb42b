#pragma once
// A gun that fires one self-moving bullet per shot.
#include "platform/Script.h"
#include "platform/Template.h"

class ShoutScript : public plat::Script {
public:
    plat::Template bullet;
    plat::Ref<plat::SceneObject> shotPoint;
    float startTimeBtwShots = 0.3f;
    int ammo = 6;
    int realoadTime = 2;
    int currentAmmo = 0;

    void start() override;
    void update() override;

private:
    plat::Sequence reload();
    float timeBtwShots = 0;
};
