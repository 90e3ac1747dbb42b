/*
 * Turns particle hits into short-lived objects: start looks up the particle system on the same
 * object, and the collision callback reads its events for the object that was hit, spawns one
 * splat per event and schedules each splat's removal at once.
 */
#include "deform/SplatSpawner.h"

#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"

void SplatSpawner::start() { part = plat::Ref<plat::ParticleSystem>(gameObject()->getComponent<plat::ParticleSystem>()); }

void SplatSpawner::onParticleCollision(plat::SceneObject& other) {
    plat::ParticleSystem* ps = part.get();
    if (!ps) return;
    const int n = ps->getCollisionEvents(other, collisionEvents);
    if (n == 0) return;
    // Spawning runs the splats' own hooks; the events are a copy of this frame's, kept in our buffer.
    for (int i = 0; i < n; ++i) {
        const plat::ParticleCollisionEvent& e = collisionEvents[static_cast<size_t>(i)];
        const float r = plat::Random::range(0.2f, 0.8f);
        // Subtracting the scaled normal moves the splat into the surface: a hit at (3, 1) with
        // normal (0, 1) and r = 0.5 puts it at (3, 0.5).
        const plat::Vec2 at = e.intersection - e.normal * r;
        if (plat::SceneObject* splat = scene()->spawn(m_splatTemplate, {at.x, at.y, 0}, 0))
            scene()->destroy(splat, kSplatLifetime);
    }
}

RAGROOM_TYPE(SplatSpawner) { t.field("m_splatTemplate", &SplatSpawner::m_splatTemplate); }
