/*
 * Moves a label upward and scales its opacity down over its lifetime, then destroys its object.
 */
#include "platform/ui/RisingLabel.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UiText.h"

namespace plat {

// Keeps the label's own opacities, so the fade scales them and a half-transparent outline stays in
// proportion.
void RisingLabel::start() {
    if (const auto* label = gameObject()->getComponent<UiText>()) {
        alpha_ = label->color.a;
        outlineAlpha_ = label->outlineColor.a;
    }
}

// Only the start mark moves; age() goes on counting from the label's first update.
void RisingLabel::renew() { shownFrom_ = age_; }

void RisingLabel::update() {
    // Real time: a coin label still floats away while a win panel has the game paused.
    const float dt = Time::unscaledDeltaTime();
    age_ += dt;
    const Vec3 p = transform().localPosition();
    transform().setLocalPosition({p.x, p.y + rise * dt, p.z});
    const float shown = age_ - shownFrom_;
    const float fadeFrom = lifetime * holdShare;
    // With the defaults the fade starts at 0.36 s, so at 0.63 s `left` is 1 - 0.27 / 0.54 = 0.5.
    const float left = lifetime > fadeFrom ? std::clamp(1 - (shown - fadeFrom) / (lifetime - fadeFrom), 0.0f, 1.0f) : 0;
    if (auto* label = gameObject()->getComponent<UiText>()) {
        label->color.a = alpha_ * left;
        label->outlineColor.a = outlineAlpha_ * left;
    }
    if (shown >= lifetime) scene()->destroy(gameObject());
}

}  // namespace plat

using namespace plat;

RAGROOM_TYPE(RisingLabel) {
    t.field("rise", &RisingLabel::rise);
    t.field("lifetime", &RisingLabel::lifetime);
    t.field("holdShare", &RisingLabel::holdShare);
}
