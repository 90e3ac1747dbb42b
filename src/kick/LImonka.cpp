#include "kick/LImonka.h"

#include "kick/Bomba.h"
#include "kick/PlayerKick.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"

void LImonka::start() { anim = plat::Ref<plat::Animator>(gameObject()->getComponent<plat::Animator>()); }

void LImonka::update() { startSequence(startExplosion()); }

plat::Sequence LImonka::startExplosion() {
    co_await plat::gameSeconds(timeBtwshots);
    Explosion();
}

void LImonka::Explosion() {
    if (isExpl) return;
    const plat::Vec3 here = transform().position();
    const std::vector<plat::Collider*> hits = collidersAround(*scene(), here.xy(), radio);
    for (plat::Collider* c : hits) {
        if (!c->isAlive()) continue;
        plat::SceneObject* o = c->gameObject();
        if (!o->getComponent<plat::RigidBody>()) continue;
        if (o->tag == "Player")
            if (PlayerKick* target = PlayerKick::instance.get()) target->setHealth(target->Health() - static_cast<float>(damag));
        pushAway(*o, here.xy(), forceExplosion, 1);
        for (int i = 0; i < 4; ++i) scene()->spawn(LimonkaObj, here, 0);
    }
    if (plat::Animator* a = anim.get()) a->setEnabled(true);
    isExpl = true;
    scene()->destroy(gameObject(), 1);
}

RAGROOM_TYPE(LImonka) {
    t.field("radio", &LImonka::radio);
    t.field("forceExplosion", &LImonka::forceExplosion);
    t.field("timeBtwshots", &LImonka::timeBtwshots);
    t.field("damag", &LImonka::damag);
    t.field("LimonkaObj", &LImonka::LimonkaObj);
}
