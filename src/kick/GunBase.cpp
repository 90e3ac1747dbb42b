/*
 * Fills the magazine at start and after a reload, and gives the derived guns their muzzle position
 * and field registration.
 */
#include "kick/GunBase.h"

#include "kick/ShootGun.h"
#include "kick/ShoutScript.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"

void GunBase::start() { currentAmmo = ammo; }

plat::Sequence GunBase::reload() {
    co_await plat::gameSeconds(realoadTime);
    // Sets the count instead of adding to it, so overlapping reloads cannot exceed `ammo`.
    currentAmmo = ammo;
}

plat::Vec3 GunBase::muzzle() const {
    const plat::SceneObject* point = shotPoint.get();
    return point ? point->transform().position() : transform().position();
}

template <typename T>
void describeGun(plat::TypeBuilder<T>& t) {
    t.field("bullet", &GunBase::bullet);
    t.field("shotPoint", &GunBase::shotPoint);
    t.field("startTimeBtwShots", &GunBase::startTimeBtwShots);
    t.field("ammo", &GunBase::ammo);
    t.field("realoadTime", &GunBase::realoadTime);
}

// The template's body is in this file, so each gun type that uses it needs an instantiation here
// to link.
template void describeGun<ShootGun>(plat::TypeBuilder<ShootGun>&);
template void describeGun<ShoutScript>(plat::TypeBuilder<ShoutScript>&);
