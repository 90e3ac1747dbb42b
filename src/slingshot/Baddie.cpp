/*
 * Damage arrives by contact or through `DamageBaddie`, and both lead to `Die` once the health is
 * used up. `dead_` guards both entrances.
 */
#include "slingshot/Baddie.h"

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "slingshot/GameMagers.h"

// Overwrites `_currentHealth`, so the starting health is set through `_maxHealth`.
void Baddie::awake() { _currentHealth = _maxHealth; }

void Baddie::onCollisionEnter(const plat::Collision& c) {
    if (dead_) return;
    const float speed = c.relativeVelocity.length();
    // With health 3, a contact at 2 leaves 1 and another at 1 kills; one at exactly the threshold
    // does nothing.
    if (speed > _damageTreshold) {
        _currentHealth -= speed;
        if (_currentHealth <= 0) Die();
    }
    plat::Log::infof("Baddie {}: contact at {:.2f}, health {:.2f}", gameObject()->name, speed, _currentHealth);
}

void Baddie::DamageBaddie(float damageAmmount) {
    if (dead_) return;
    _currentHealth -= damageAmmount;
    if (_currentHealth <= 0) Die();
}

void Baddie::Die() {
    // Set first, so damage caused by the steps below cannot start a second death.
    dead_ = true;
    if (GameMagers* manager = GameMagers::instance.get()) manager->RemoveBaddies(this);
    const plat::Vec3 at = transform().position();
    if (_baddieDeathParticle) scene()->spawn(_baddieDeathParticle, {at.x, at.y, at.z}, 0);
    plat::Audio::playClipAtPoint(_deathAudioClip.path, at);
    scene()->destroy(gameObject());
}

RAGROOM_TYPE(Baddie) {
    t.field("_maxHealth", &Baddie::_maxHealth);
    t.field("_damageTreshold", &Baddie::_damageTreshold);
    t.field("_baddieDeathParticle", &Baddie::_baddieDeathParticle);
    t.field("_deathAudioClip", &Baddie::_deathAudioClip);
    t.field("_currentHealth", &Baddie::_currentHealth);
}
