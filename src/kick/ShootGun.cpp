/*
 * Each update does one thing: start a reload when no rounds are left, count down the pause between
 * shots, or fire. A shot spawns its bullets at the muzzle and gives each its own random deviation.
 */
#include "kick/ShootGun.h"

#include "platform/core/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"

void ShootGun::update() {
    if (currentAmmo <= 0) {
        startSequence(reload());
        return;
    }
    if (timeBtwShots > 0) {
        timeBtwShots -= plat::Time::deltaTime();
        return;
    }
    const float rotation = transform().rotation();
    const plat::Vec3 from = muzzle();
    // The bound is inclusive: bulletSpab 0 fires one bullet, 2 fires three.
    for (int i = 0; i <= bulletSpab; ++i) {
        plat::SceneObject* copy = scene()->spawn(bullet, from, rotation);
        const plat::Vec2 v = plat::Vec2(-1, 0).rotated(rotation);
        const float r = plat::Random::range(-spread, spread);
        // Adds r times the perpendicular of v to v. At rotation 0, v is (-1, 0); with r 0.1 and
        // bulletSpread 20 the velocity is (-20, -2).
        if (auto* body = copy ? copy->getComponent<plat::RigidBody>() : nullptr)
            body->setVelocity({bulletSpread * (v.x - v.y * r), bulletSpread * (v.y + v.x * r)});
    }
    --currentAmmo;  // one round per shot, whatever the number of bullets
    timeBtwShots = startTimeBtwShots;
}

RAGROOM_TYPE(ShootGun) {
    describeGun(t);
    t.field("spread", &ShootGun::spread);
    t.field("bulletSpread", &ShootGun::bulletSpread);
    t.field("bulletSpab", &ShootGun::bulletSpab);
}
