#include "kick/ShootGun.h"

#include "platform/Random.h"
#include "platform/RigidBody.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/TypeRegistry.h"

void ShootGun::start() { currentAmmo = ammo; }

plat::Sequence ShootGun::reload() {
    co_await plat::gameSeconds(realoadTime);
    currentAmmo = ammo;
}

void ShootGun::update() {
    if (currentAmmo <= 0) {
        startSequence(reload());  // one per empty frame; each refills the magazine as it ends
        return;
    }
    if (timeBtwShots > 0) {
        timeBtwShots -= plat::Time::deltaTime();
        return;
    }
    const float rotation = transform().rotation();
    const plat::Vec3 muzzle = shotPoint ? shotPoint->transform().position() : transform().position();
    for (int i = 0; i <= bulletSpab; ++i) {
        plat::SceneObject* copy = scene()->spawn(bullet, muzzle, rotation);
        const plat::Vec2 v = plat::Vec2(-1, 0).rotated(rotation);
        const float r = plat::Random::range(-spread, spread);
        if (auto* body = copy ? copy->getComponent<plat::RigidBody>() : nullptr)
            body->setVelocity({bulletSpread * (v.x - v.y * r), bulletSpread * (v.y + v.x * r)});
    }
    --currentAmmo;
    timeBtwShots = startTimeBtwShots;
}

RAGROOM_TYPE(ShootGun) {
    t.field("bullet", &ShootGun::bullet);
    t.field("shotPoint", &ShootGun::shotPoint);
    t.field("startTimeBtwShots", &ShootGun::startTimeBtwShots);
    t.field("ammo", &ShootGun::ammo);
    t.field("realoadTime", &ShootGun::realoadTime);
    t.field("spread", &ShootGun::spread);
    t.field("bulletSpread", &ShootGun::bulletSpread);
    t.field("bulletSpab", &ShootGun::bulletSpab);
}
