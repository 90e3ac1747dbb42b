#pragma once
// A gun that fires one or more bullets per shot with a random spread and gives them a velocity.
#include "kick/GunBase.h"

class ShootGun : public GunBase {
public:
    float spread = 0;
    float bulletSpread = 20;
    int bulletSpab = 0;

    void update() override;
};
