/*
 * TakeDamage only lowers health; the next update acts on it, requesting destruction at 0 or below
 * and still writing the final number to the label.
 */
#include "sandbox/Enemy.h"

#include <string>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"

void Enemy::TakeDamage(int damage) { health = plat::wrapSub(health, damage); }

void Enemy::update() {
    if (health <= 0) scene()->destroy(gameObject());
    if (plat::UiText* label = HealthText.get()) label->text = std::to_string(health);
}

RAGROOM_TYPE(Enemy) {
    t.field("health", &Enemy::health);
    t.field("HealthText", &Enemy::HealthText);
    t.op("TakeDamage", &Enemy::TakeDamage);
}
