/*
 * Takes a bomb from a timed fuse to its removal. When the wait is over, the explosion gathers the
 * colliders in a circle, pushes their bodies away, reports the blast to the feedback object,
 * switches the visuals and schedules the bomb's destruction. The isExpl flag lets this happen once
 * and also tells the trigger handler that a mark may now be placed. Bomba also takes health and
 * pays coins when it catches the player, while Bomba_Deff only pushes.
 */
#include "kick/Bomba.h"

#include "kick/HitFeedback.h"
#include "kick/PlayerKick.h"
#include "kick/ScoreManagers.h"
#include "platform/physics/Collider.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/core/TypeRegistry.h"

// The push grows with distance towards strength: with strength 10 and offset 1 it is 5 at distance
// 1 and 8 at distance 4, while offset 100 gives only about 0.38 at distance 4. A positive offset
// also keeps a target exactly at the centre from dividing by zero; it gets no push.
void pushAway(plat::SceneObject& target, plat::Vec2 center, float strength, float divisorOffset) {
    auto* body = target.getComponent<plat::RigidBody>();
    if (!body) return;
    const plat::Vec2 d = target.transform().position().xy() - center;
    body->addForce(d * strength / (d.length() + divisorOffset));
}

// The result refers to one shared list that the next call overwrites, so a caller whose loop may
// set off another search needs its own copy, as both explosions take in hits_.
const std::vector<plat::Collider*>& collidersAround(plat::Scene& scene, plat::Vec2 center, float radius) {
    static std::vector<plat::Collider*> found;  // reused: explosions need no fresh list each time
    scene.physics().overlapCircle(center, radius, found);
    return found;
}

void Bomba::start() {
    isExpl = false;
    footprint = false;
    fuse_ = startSequence(startExplosion());
}

plat::Sequence Bomba::startExplosion() {
    co_await plat::gameSeconds(timeBtwshots);
    Explosion();
}

void Bomba::Explosion() {
    if (isExpl) return;
    const plat::Vec2 center = transform().position().xy();
    hits_ = collidersAround(*scene(), center, radio);
    int paid = 0;
    // The loop goes by collider, not by object: an object listed under two colliders is pushed
    // twice, and a player hit that way is also hurt and paid for twice.
    for (plat::Collider* c : hits_) {
        // Tested at each turn, not once before the loop, in case handling one hit has ended a
        // collider further down the list.
        if (!c->isAlive()) continue;
        plat::SceneObject* o = c->gameObject();
        if (o->tag == "Player") {
            // The tag only tells that the player was caught; the health is taken from the
            // PlayerKick instance. The coins below are paid even when there is no such instance.
            if (PlayerKick* target = PlayerKick::instance.get()) target->setHealth(target->Health() - static_cast<float>(damag));
            payCoins(scoreDecrease);
            paid += scoreDecrease;
        }
        pushAway(*o, center, forceExplosion, 1);
    }
    // The blast pushes by itself; the feedback adds its sound, burst and what it paid.
    if (HitFeedback* feedback = HitFeedback::instance.get()) feedback->hit(HitKind::Blast, center, paid, nullptr, {});
    plat::Log::info("Expolison");
    if (plat::Animator* a = anim.get()) a->setEnabled(true);
    if (auto* sprite = gameObject()->getComponent<plat::SpriteRenderer>()) sprite->color = {0, 0, 100, 0};
    if (plat::Animator* a = anim_exp.get()) a->setEnabled(true);
    isExpl = true;
    // The delay leaves 0.6 s for the animations, and for onTriggerStay to find isExpl set and
    // place the mark.
    scene()->destroy(gameObject(), 0.6f);
}

void Bomba::onTriggerStay(plat::Collider& other) {
    if (other.gameObject()->tag == "wall") {
        if (isExpl && !footprint) {
            const plat::Vec3 p = transform().position();
            // The height is fixed at 0, so the mark does not depend on how high the bomb was;
            // footprint then limits it to one per bomb.
            if (ObjectSpawner* marks = spawner.get()) marks->SpawnObjectsAtCoordinates({p.x, 0, p.z});
            plat::Log::info("Collision = true; Exp=true ");
            footprint = true;
        }
        plat::Log::info("Collision = true; spawn =? ");
    }
    plat::Log::info("Collision = true;");
}

// As the grenade: the fuse is lit again only once none burns, which goes off at the same moment.
void Bomba_Deff::update() {
    if (!isSequenceRunning(fuse_)) fuse_ = startSequence(startExplosion());
}

void Bomba_Deff::Explosion() {
    // With a fuse shorter than the 0.7 s before removal, update lights it again after the blast
    // and this method is called once more; it has to stop here.
    if (isExpl) return;
    const plat::Vec2 center = transform().position().xy();
    hits_ = collidersAround(*scene(), center, radio);
    for (plat::Collider* c : hits_)
        if (c->isAlive()) pushAway(*c->gameObject(), center, forceExplosion, 100);
    if (HitFeedback* feedback = HitFeedback::instance.get()) feedback->hit(HitKind::Blast, center, 0, nullptr, {});
    if (plat::Animator* a = anim.get()) a->setEnabled(true);
    if (auto* sprite = gameObject()->getComponent<plat::SpriteRenderer>()) sprite->color = {0, 0, 0, 0};
    isExpl = true;
    scene()->destroy(gameObject(), 0.7f);
}

template <typename T>
static void describeBomb(plat::TypeBuilder<T>& t) {
    t.field("radio", &Bomba::radio);
    t.field("forceExplosion", &Bomba::forceExplosion);
    t.field("timeBtwshots", &Bomba::timeBtwshots);
    t.field("spawner", &Bomba::spawner);
    t.field("anim", &Bomba::anim);
}

RAGROOM_TYPE(Bomba) {
    describeBomb(t);
    t.field("damag", &Bomba::damag);
    t.field("scoreDecrease", &Bomba::scoreDecrease);
    t.field("anim_exp", &Bomba::anim_exp);
}
// The fields damag, scoreDecrease and anim_exp are left out because this class's explosion does
// not use them.
RAGROOM_TYPE(Bomba_Deff) { describeBomb(t); }
