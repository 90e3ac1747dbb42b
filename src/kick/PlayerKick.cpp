/*
 * Health changes run through setHealth, which redraws the bars and label and turns the first value
 * at or below zero into death. Death tells the panel object to end the round, plays the particles
 * and starts num, whose bonus goes through the "Damage" key to the payout. The main bar jumps to a
 * new value at once, while the effect bar follows it by a delayed tween.
 */
#include "kick/PlayerKick.h"

#include <string>

#include "kick/ObgCompanion.h"
#include "kick/ScoreManagers.h"
#include "platform/text/NumberFormat.h"
#include "platform/store/SaveStore.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"

void PlayerKick::awake() { instance = plat::Ref<PlayerKick>(this); }

void PlayerKick::start() {
    // Cleared before setHealth, which returns early while dead is set and would leave the bars and
    // label undrawn.
    dead = false;
    setHealth(static_cast<float>(maxHealth));
    timeBtwDie = timeBtwDieStarts;
}

void PlayerKick::setHealth(float value) {
    health = value;
    if (dead) return;  // after death only the number changes
    if (value <= 0) {
        // The bars get an exact zero: with 5 left, a hit of 10 arrives as -5 and is stored as 0.
        health = 0;
        // Set before the calls below, so a setHealth made from inside them cannot end the round or
        // start the bonus twice.
        dead = true;
        if (ObgCompanion* roundEnd = ObgCompanion::instance.get()) roundEnd->Dead();
        if (plat::ParticleSystem* p = Particle.get()) p->play();
        startSequence(num());
    }
    UpdateHealthBar(static_cast<float>(maxHealth), health);
    // The fatal hit skips the label, which keeps its last text while the bars run down to zero.
    if (!dead)
        if (plat::UiText* label = helth_text.get())
            label->setText(plat::NumberFormat::fixed(health, 2) + "/" + std::to_string(maxHealth));
}

void PlayerKick::UpdateHealthBar(float maxHeal, float currentHealth) {
    if (plat::UiSlider* bar = healthBar.get()) {
        bar->setMaxValue(maxHeal);
        bar->setMinValue(0);
        bar->setValue(currentHealth);
    }
    if (plat::UiSlider* effect = damageEffectBar.get()) effect->setMaxValue(maxHeal);
    DamageEffect(currentHealth);
}

void PlayerKick::DamageEffect(float TargetValue) {
    plat::UiSlider* effect = damageEffectBar.get();
    if (!effect) return;
    // A new hit restarts the delay, so a quick run of hits trails as one block.
    scene()->tweens().stop(effectTween_);
    // The tween outlives this call, so its step holds a reference and checks it instead of keeping
    // the raw pointer.
    plat::Ref<plat::UiSlider> bar(effect);
    effectTween_ = scene()->tweens().tween(effect, effect->value(), TargetValue, damageSliderAnimation,
                                           damageSliderDelayTime, plat::Ease::QuadOut, [bar](float v) {
                                               if (plat::UiSlider* b = bar.get()) b->setValue(v);
                                           });
}

plat::Sequence PlayerKick::num() {
    co_await plat::nextFrame();
    co_await plat::realSeconds(2.1);
    // Written only after the waits, directly before the payout, because weapons hand over their
    // coins in the same key.
    plat::SaveStore::shared().setInt("Damage", scoreDecrease);
    if (ScoreManagers* payout = ScoreManagers::instance.get()) payout->UpdateText();
}

void PlayerKick::closeParticle() {
    if (plat::ParticleSystem* p = Particle.get()) p->stop();
}

RAGROOM_TYPE(PlayerKick) {
    t.field("Particle", &PlayerKick::Particle);
    t.field("helth_text", &PlayerKick::helth_text);
    t.field("healthBar", &PlayerKick::healthBar);
    t.field("damageEffectBar", &PlayerKick::damageEffectBar);
    t.field("scoreDecrease", &PlayerKick::scoreDecrease);
    t.field("damageSliderAnimation", &PlayerKick::damageSliderAnimation);
    t.field("damageSliderDelayTime", &PlayerKick::damageSliderDelayTime);
    t.field("timeBtwDieStarts", &PlayerKick::timeBtwDieStarts);
    t.field("maxHealth", &PlayerKick::maxHealth);
    t.op("closeParticle", &PlayerKick::closeParticle);
}
