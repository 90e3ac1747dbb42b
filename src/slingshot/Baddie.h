#pragma once
// A counted target of a slingshot level. Every contact faster than `_damageTreshold` takes its
// speed off the health; at 0 or less the target dies: it leaves the level manager's list, leaves
// an effect and a sound where it stood, and its object is destroyed at the end of the frame.
// A dead target ignores whatever still touches it in that frame, so it dies (and reports) once.
#include "platform/core/FieldCodec.h"
#include "platform/core/Script.h"
#include "platform/core/Template.h"

class Baddie : public plat::Script {
  public:
    float _maxHealth = 3;
    float _damageTreshold = 0.2f;
    plat::Template _baddieDeathParticle;
    plat::AssetPath _deathAudioClip;
    float _currentHealth = 3;

    void DamageBaddie(float damageAmmount);
    bool isDead() const { return dead_; }

    void awake() override;
    void onCollisionEnter(const plat::Collision& c) override;

  private:
    void Die();
    bool dead_ = false;
};
