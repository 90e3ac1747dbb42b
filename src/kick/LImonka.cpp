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
    for (plat::Collider* c : hits_) {
        if (!c->isAlive()) continue;
        plat::SceneObject* o = c->gameObject();
        if (!o->getComponent<plat::RigidBody>()) continue;
        const bool fragment = isFragment(*o);
        if (o->tag == "Player")
            if (PlayerKick* target = PlayerKick::instance.get()) target->setHealth(target->Health() - static_cast<float>(damag));
        pushAway(*o, here.xy(), forceExplosion, 1);
        if (fragment) continue;  // pushed, but never split into more fragments
        for (int i = 0; i < 4; ++i) throwFragment(here);
    }
    if (plat::Animator* a = anim.get()) a->setEnabled(true);
    isExpl = true;
    scene()->destroy(gameObject(), 1);
}

bool LImonka::isFragment(const plat::SceneObject& o) {
    for (const auto& f : fragments_)
        if (f == &o) return true;
    return false;
}

size_t LImonka::liveFragments() {
    std::erase_if(fragments_, [](const plat::Ref<plat::SceneObject>& f) { return !f; });
    return fragments_.size();
}

void LImonka::throwFragment(plat::Vec3 at) {
    while (liveFragments() >= kMaxLiveFragments) {
        scene()->destroy(fragments_.front().get());
        fragments_.erase(fragments_.begin());
    }
    if (plat::SceneObject* f = scene()->spawn(LimonkaObj, at, 0)) fragments_.emplace_back(f);
}

RAGROOM_TYPE(LImonka) {
    t.field("radio", &LImonka::radio);
    t.field("forceExplosion", &LImonka::forceExplosion);
    t.field("timeBtwshots", &LImonka::timeBtwshots);
    t.field("damag", &LImonka::damag);
    t.field("LimonkaObj", &LImonka::LimonkaObj);
}
