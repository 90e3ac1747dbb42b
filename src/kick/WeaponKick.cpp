/*
 * start finds the target by its tag, and update flies at it until a hit clears isMove. A hit on a
 * collider tagged "Player" lowers the health kept by PlayerKick, pays through payCoins and reports
 * to HitFeedback. After that a rocket pushes the target's body, while other weapons become a child
 * of the target; both are destroyed after a delay. Touching a wall leaves a mark and does not stop
 * the flight.
 */
#include "kick/WeaponKick.h"

#include "kick/HitFeedback.h"
#include "kick/PlayerKick.h"
#include "kick/ScoreManagers.h"
#include "platform/physics/Collider.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"

void WeaponKick::start() {
    // Without a tagged object player is not set here, and update leaves the weapon in place while
    // it is empty.
    if (plat::SceneObject* target = scene()->findWithTag("Player")) {
        player = plat::Ref<plat::SceneObject>(target);
        rb2D = plat::Ref<plat::RigidBody>(target->getComponent<plat::RigidBody>());
    }
    footprint = false;
}

void WeaponKick::update() {
    if (!isMove) return;
    plat::SceneObject* target = player.get();
    if (!target) return;
    plat::Transform& t = transform();
    const plat::Vec3 goal = target->transform().position();
    const plat::Vec3 here = t.position();
    // The sprite turns by which side the target is on: 90 degrees at x 2 with the target at 5, and
    // 0 when the target is to the left or level.
    t.setLocalRotation(here.x < goal.x ? 90.0f : 0.0f);
    // Moves in the plane with z 0. Speed 5 over a frame of 0.02 s covers 0.1 units, and the step
    // ends at the goal rather than passing it.
    const plat::Vec3 next = plat::moveTowards({here.x, here.y, 0}, {goal.x, goal.y, 0}, speed * plat::Time::deltaTime());
    t.setPosition(next);
}

void WeaponKick::onTriggerEnter(plat::Collider& other) {
    plat::SceneObject* hit = other.gameObject();
    if (hit->tag == "Player") {
        if (PlayerKick* target = PlayerKick::instance.get()) target->setHealth(target->Health() - static_cast<float>(damage));
        payCoins(scoreDecrease);
        showHit(other);
        if (isRaket) {
            animRaket = plat::Ref<plat::Animator>(gameObject()->getComponent<plat::Animator>());
            payCoins(scoreDecrease);  // a rocket earns twice per hit
            if (plat::Animator* a = animRaket.get()) a->setEnabled(true);
            const plat::Vec2 d = hit->transform().position().xy() - transform().position().xy();
            // The + 1 avoids a division by zero when both positions coincide, and makes the push
            // approach forceExplosion with distance: d (3, 0) and force 100 give 100 * 3 / 4 = 75
            // along x.
            if (plat::RigidBody* body = rb2D.get()) body->addForce(d * forceExplosion / (d.length() + 1));
            scene()->destroy(gameObject(), 1);
            isMove = false;
            return;
        }
        if (plat::SceneObject* flame = fire.get()) flame->setActive(false);
        // As a child of the target the stuck weapon moves along with it; isMove must drop too, or
        // update would go on steering it.
        if (plat::SceneObject* target = player.get()) transform().setParent(target);
        isMove = false;
        scene()->destroy(gameObject(), 5);
    }
    // footprint limits each weapon to one mark, however many walls it touches.
    if (hit->tag == "wall" && !footprint) {
        const plat::Vec3 p = transform().position();
        // The mark takes the weapon's x and z but lies at height 0, wherever the wall was touched.
        if (ObjectSpawner* marks = spawn.get()) marks->SpawnObjectsAtCoordinates({p.x, 0, p.z});
        plat::Log::info("Collision = true; Exp=true ");
        footprint = true;
    }
}

void WeaponKick::showHit(plat::Collider& part) {
    HitFeedback* feedback = HitFeedback::instance.get();
    if (!feedback) return;
    // isRaket is tested first, so a rocket that is also marked blunt still counts as a blast.
    const HitKind kind = isRaket ? HitKind::Blast : blunt ? HitKind::Blunt : HitKind::Blade;
    const plat::Vec2 here = transform().position().xy();
    const plat::Vec2 towards = part.gameObject()->transform().position().xy() - here;
    // The doubled figure matches the two payCoins calls of a rocket: scoreDecrease 3 pays and
    // shows 6.
    feedback->hit(kind, here, isRaket ? 2 * scoreDecrease : scoreDecrease,
                  part.gameObject()->getComponent<plat::RigidBody>(), towards);
}

RAGROOM_TYPE(WeaponKick) {
    t.field("speed", &WeaponKick::speed);
    t.field("damage", &WeaponKick::damage);
    t.field("forceExplosion", &WeaponKick::forceExplosion);
    t.field("isRaket", &WeaponKick::isRaket);
    t.field("blunt", &WeaponKick::blunt);
    t.field("scoreDecrease", &WeaponKick::scoreDecrease);
    t.field("fire", &WeaponKick::fire);
    t.field("spawn", &WeaponKick::spawn);
}
