/*
 * Runs a bullet's frame: a ray test, then for `Bullets` a step of its own, then the request that
 * limits its life. Both updates share `checkHit` and differ in its flag, which sets whether coins
 * or damage come first. The later `destroy` call in `askForEnd` covers bullets that meet nothing.
 */
#include "kick/Bullets.h"

#include "kick/HitFeedback.h"
#include "kick/PlayerKick.h"
#include "platform/physics/RigidBody.h"
#include "kick/ScoreManagers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"

bool Bullets::checkHit(bool payFirst) {
    const plat::RaycastHit hit =
        scene()->physics().raycastTagged("Player", transform().position().xy(), transform().right(), distance);
    if (!hit) return false;
    // Damage is skipped when there is no `PlayerKick` instance, but the hit still pays and still
    // ends the bullet.
    auto hurt = [this] {
        if (PlayerKick* target = PlayerKick::instance.get()) target->setHealth(target->Health() - damage);
    };
    if (payFirst) {
        payCoins(scoreDecrease);
        hurt();
    } else {
        hurt();
        payCoins(scoreDecrease);
    }
    if (HitFeedback* feedback = HitFeedback::instance.get())
        feedback->hit(HitKind::Bullet, hit.point, scoreDecrease, hit.collider->gameObject()->getComponent<plat::RigidBody>(),
                      transform().right());
    scene()->destroy(gameObject());
    return true;
}

void Bullets::update() {
    checkHit(true);
    plat::Transform& t = transform();
    // At rotation 0, speed 20 and a frame of 0.02 s, the step is (-0.4, 0); z is kept.
    const plat::Vec2 step = plat::Vec2(-1, 0).rotated(t.rotation()) * (speed * plat::Time::deltaTime());
    const plat::Vec3 p = t.position();
    t.setPosition({p.x + step.x, p.y + step.y, p.z});
    askForEnd();
}

void BulletHell::update() {
    checkHit(false);
    askForEnd();
}

void Bullets::askForEnd() {
    if (endAsked_) return;
    endAsked_ = true;
    scene()->destroy(gameObject(), lifetime);
}

// Written as a template so both types can register the shared fields; `speed` is added for
// `Bullets` alone, as `BulletHell::update` does not read it.
template <typename T>
static void describeBullet(plat::TypeBuilder<T>& t) {
    t.field("lifetime", &Bullets::lifetime);
    t.field("distance", &Bullets::distance);
    t.field("damage", &Bullets::damage);
    t.field("scoreDecrease", &Bullets::scoreDecrease);
}

RAGROOM_TYPE(Bullets) {
    describeBullet(t);
    t.field("speed", &Bullets::speed);
}
RAGROOM_TYPE(BulletHell) { describeBullet(t); }
