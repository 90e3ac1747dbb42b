#pragma once
// What both arena guns share: the bullet, the muzzle, the cooldown and the magazine with its
// reload. A reload is started in every frame in which the magazine is empty; each refills it.
#include "platform/core/Script.h"
#include "platform/core/Template.h"

namespace plat {
template <typename T>
class TypeBuilder;
}

class GunBase : public plat::Script {
public:
    plat::Template bullet;
    plat::Ref<plat::SceneObject> shotPoint;
    float startTimeBtwShots = 0.3f;
    int ammo = 6;
    int realoadTime = 2;
    int currentAmmo = 0;

    void start() override;

protected:
    plat::Sequence reload();
    plat::Vec3 muzzle() const;
    float timeBtwShots = 0;
};

// The fields every gun shows the scene.
template <typename T>
void describeGun(plat::TypeBuilder<T>& t);
