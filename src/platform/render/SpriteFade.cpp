/*
 * Counts game time and, once the delay has passed, sets the sprite's alpha on each update from the
 * alpha caught when the fade began.
 */
#include "platform/render/SpriteFade.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/SpriteRenderer.h"

namespace plat {

void SpriteFade::start() {
    elapsed_ = 0;
    startAlpha_ = -1;
}

void SpriteFade::update() {
    auto* sr = gameObject()->getComponent<SpriteRenderer>();
    if (!sr) return;
    elapsed_ += Time::deltaTime();
    if (elapsed_ < delay) return;
    if (startAlpha_ < 0) startAlpha_ = sr->color.a;
    // With delay 2, duration 1 and 2.25 seconds elapsed the share is 0.25, so a starting alpha of
    // 0.8 becomes 0.6.
    const float share = duration > 0 ? std::clamp((elapsed_ - delay) / duration, 0.0f, 1.0f) : 1.0f;
    sr->color.a = startAlpha_ * (1 - share);
}

}  // namespace plat

using plat::SpriteFade;

RAGROOM_TYPE(SpriteFade) {
    t.field("delay", &SpriteFade::delay);
    t.field("duration", &SpriteFade::duration);
}
