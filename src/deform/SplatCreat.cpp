/*
 * Rolls a splat's look once, in start, taking its size from the static range that
 * ParticleBloodSpawner writes.
 */
#include "deform/SplatCreat.h"

#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"

void SplatCreat::start() {
    m_SpriteRend = plat::Ref<plat::SpriteRenderer>(gameObject()->getComponent<plat::SpriteRenderer>());
    plat::SpriteRenderer* sr = m_SpriteRend.get();
    // With no pictures listed, the renderer keeps the sprite it already has.
    if (sr && !m_SplatSprite.empty())
        sr->sprite = m_SplatSprite[static_cast<size_t>(plat::Random::range(0, static_cast<int>(m_SplatSprite.size())))];
    if (sr) sr->color = {1, 1, 1, plat::Random::range(0.3f, 1.0f)};
    // Both bounds begin at 0, so a splat started before they are set has no size.
    const float s = plat::Random::range(heightMin, heightMax);
    transform().setLocalScale({s, s, s});
    transform().setLocalRotation(plat::Random::value() * 360);
}

RAGROOM_TYPE(SplatCreat) { t.field("m_SplatSprite", &SplatCreat::m_SplatSprite); }
