/*
 * Each frame a bullet looks ahead with a short ray, deals its damage if something is there, and
 * then moves. The virtual `hit` and `lifetime` let `ShotLeft` reuse the same loop with another
 * target tag, damage path and life span.
 */
#include "sandbox/bullit.h"

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "sandbox/Enemy.h"

void bullit::start() { scene()->destroy(gameObject(), lifetime()); }

void bullit::hit(plat::SceneObject& other) {
    if (other.tag != "Enemy") return;
    if (Enemy* e = other.getComponent<Enemy>()) e->health = plat::wrapSub(e->health, damage);
}

void ShotLeft::hit(plat::SceneObject& other) {
    if (other.tag != "Blue") return;
    if (Enemy* e = other.getComponent<Enemy>()) e->TakeDamage(damage);
}

void bullit::update() {
    plat::Transform& t = transform();
    // The probe runs before the move, so it starts from where the bullet stands now.
    const plat::RaycastHit ray =
        scene()->physics().raycast(t.position().xy(), t.right(), distance, static_cast<unsigned>(whatIsSolid));
    if (ray && ray.collider->gameObject()) {
        // A collider with another tag takes no damage but still ends the bullet.
        hit(*ray.collider->gameObject());
        scene()->destroy(gameObject());
    }
    // At speed 10 a 0.02 s frame moves 0.2, equal to the default `distance`.
    const plat::Vec2 step = t.right() * (speed * plat::Time::deltaTime());
    t.setPosition(t.position() + plat::Vec3{step.x, step.y, 0});
}

template <typename B>
static void describeBullet(plat::TypeBuilder<B>& t) {
    t.field("speed", &B::speed);
    t.field("distance", &B::distance);
    t.field("damage", &B::damage);
    t.field("whatIsSolid", &B::whatIsSolid);
}

RAGROOM_TYPE(bullit) { describeBullet(t); }
RAGROOM_TYPE(ShotLeft) { describeBullet(t); }
