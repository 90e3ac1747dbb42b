/*
 * Answers a collision with up to two bursts: one for the body's own speed, one for the other
 * object's layer. Each burst also overwrites the size range shared through SplatCreat, so the last
 * one decides.
 */
#include "deform/ParticleBloodSpawner.h"

#include "deform/SplatCreat.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"

void ParticleBloodSpawner::start() {
    m_RigidBod = plat::Ref<plat::RigidBody>(gameObject()->getComponent<plat::RigidBody>());
}

void ParticleBloodSpawner::onCollisionEnter(const plat::Collision& c) {
    plat::RigidBody* body = m_RigidBod.get();
    // The random draw comes after the speed test, so slow hits leave the random sequence
    // untouched.
    if (body && body->velocity().length() > 3 && plat::Random::value() > 0.25f && c.contactCount > 0) {
        const plat::Vec2 p = c.contacts[0].point;
        scene()->spawn(m_BloodParticleTemplate, {p.x, p.y, 0}, 0);
        SplatCreat::heightMin = 0.6f;
        SplatCreat::heightMax = 0.9f;
    }
    const plat::SceneObject* other = c.gameObject();
    if (!other) return;
    const int layer = other->layer;
    // Speed does not matter here, and the burst appears at this object's position, not at the
    // contact.
    if (layer == 9) {
        scene()->spawn(m_BloodParticleTemplate, transform().position(), 0);
        SplatCreat::heightMin = 0.2f;
        SplatCreat::heightMax = 1.2f;
    }
    if (layer == 7) {
        scene()->spawn(m_BloodParticleTemplate, transform().position(), 0);
        SplatCreat::heightMin = 0.5f;
        SplatCreat::heightMax = 1.8f;
    }
}

RAGROOM_TYPE(ParticleBloodSpawner) { t.field("m_BloodParticleTemplate", &ParticleBloodSpawner::m_BloodParticleTemplate); }
