#pragma once
// The arena's ragdoll target: health, the two health bars and label, and death, which ends the
// round and pays the target's own bonus 2.1 s of real time later.
#include "platform/render/ParticleSystem.h"
#include "platform/core/Script.h"
#include "platform/core/TweenManager.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"

class PlayerKick : public plat::Script {
public:
    static inline plat::Ref<PlayerKick> instance;

    float health = 0;
    plat::Ref<plat::ParticleSystem> Particle;
    plat::Ref<plat::UiText> helth_text;
    plat::Ref<plat::UiSlider> healthBar;
    plat::Ref<plat::UiSlider> damageEffectBar;
    int scoreDecrease = 0;
    float damageSliderAnimation = 0.5f;
    float damageSliderDelayTime = 0.3f;
    float timeBtwDieStarts = 0;
    float timeBtwDie = 0;
    int maxHealth = 100;
    bool dead = false;

    float Health() const { return health; }
    void setHealth(float value);
    void UpdateHealthBar(float maxHeal, float currentHealth);
    void DamageEffect(float TargetValue);
    plat::Sequence num();
    void closeParticle();

    void awake() override;
    void start() override;

private:
    plat::TweenHandle effectTween_;
};
