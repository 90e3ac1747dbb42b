#include "kick/LImonka.h"

#include "kick/Bomba.h"
#include "kick/PlayerKick.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"

void LImonka::start() { anim = plat::Ref<plat::Animator>(gameObject()->getComponent<plat::Animator>()); }

// Every frame lights the fuse unless one is burning: a fuse lit later would be due later and find
// the grenade gone off, so one burning fuse goes off at the same moment as a fuse per frame would.
void LImonka::update() {
    if (!isSequenceRunning(fuse_)) fuse_ = startSequence(startExplosion());
}

plat::Sequence LImonka::startExplosion() {
    co_await plat::gameSeconds(timeBtwshots);
    Explosion();
}

void LImonka::Explosion() {
    if (isExpl) return;
    const plat::Vec3 here = transform().position();
    hits_ = collidersAround(*scene(), here.xy(), radio);
    Burst burst{liveFragments()};
    for (plat::Collider* c : hits_) {
        if (!c->isAlive()) continue;
        plat::SceneObject* o = c->gameObject();
        if (!o->getComponent<plat::RigidBody>()) continue;
        const bool fragment = isFragment(*o, burst.retiredOld);
        if (o->tag == "Player")
            if (PlayerKick* target = PlayerKick::instance.get()) target->setHealth(target->Health() - static_cast<float>(damag));
        pushAway(*o, here.xy(), forceExplosion, 1);
        if (fragment) continue;  // pushed, but never split into more fragments
        for (int i = 0; i < 4; ++i) burst.throwOne();
    }
    settle(burst, here);
    if (plat::Animator* a = anim.get()) a->setEnabled(true);
    isExpl = true;
    scene()->destroy(gameObject(), 1);
}

// Fragments retired by the burst so far are no longer fragments to it, as when each was retired
// the moment a new one was thrown.
bool LImonka::isFragment(const plat::SceneObject& o, size_t retired) {
    for (auto f = fragments_.begin() + static_cast<std::ptrdiff_t>(retired); f != fragments_.end(); ++f)
        if (*f == &o) return true;
    return false;
}

size_t LImonka::liveFragments() {
    std::erase_if(fragments_, [](const plat::Ref<plat::SceneObject>& f) { return !f; });
    return fragments_.size();
}

// Each fragment thrown past the cap retires the oldest one alive: first those of earlier bursts,
// then the burst's own first ones. Those would be made and ended within the frame, unseen, so a
// burst only counts them and makes the ones that outlive it.
void LImonka::Burst::throwOne() {
    if (live - retiredOld + thrown >= kMaxLiveFragments) {
        if (retiredOld < live) ++retiredOld;
        else --thrown;
    }
    ++thrown;
}

void LImonka::settle(const Burst& burst, plat::Vec3 at) {
    const auto retired = fragments_.begin() + static_cast<std::ptrdiff_t>(burst.retiredOld);
    for (auto f = fragments_.begin(); f != retired; ++f) scene()->destroy(f->get());
    fragments_.erase(fragments_.begin(), retired);
    for (size_t i = 0; i < burst.thrown; ++i)
        if (plat::SceneObject* f = scene()->spawn(LimonkaObj, at, 0)) fragments_.emplace_back(f);
}

RAGROOM_TYPE(LImonka) {
    t.field("radio", &LImonka::radio);
    t.field("forceExplosion", &LImonka::forceExplosion);
    t.field("timeBtwshots", &LImonka::timeBtwshots);
    t.field("damag", &LImonka::damag);
    t.field("LimonkaObj", &LImonka::LimonkaObj);
}
