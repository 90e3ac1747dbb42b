/*
 * Checks the speed of each contact and, at the first one above the limit, swaps the object for its
 * break effects.
 */
#include "slingshot/Pig.h"

#include "platform/audio/Audio.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"

void Pig::onCollisionEnter(const plat::Collision& c) {
    // The limit itself does not break it: with `stamina` 5, a speed of exactly 5 returns here.
    if (broken_ || !(c.relativeVelocity.length() > stamina)) return;
    broken_ = true;
    const plat::Vec3 at = transform().position();
    if (_breakParticle) scene()->spawn(_breakParticle, at, 0);
    plat::Audio::playClipAtPoint(_breakClip.path, at);
    scene()->destroy(gameObject());
}

RAGROOM_TYPE(Pig) {
    t.field("stamina", &Pig::stamina);
    t.field("_breakParticle", &Pig::_breakParticle);
    t.field("_breakClip", &Pig::_breakClip);
}
