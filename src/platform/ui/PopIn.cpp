/*
 * Adds `from` to the element's resting place on enable, then update() shrinks that offset to
 * nothing along an eased curve.
 */
#include "platform/ui/PopIn.h"

#include <algorithm>
#include <cstdint>
#include <tweeny/easing.h>

#include "platform/audio/Audio.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"

namespace plat {

void PopIn::onEnable() {
    // Taken on the first enable only: a later one may come mid-flight, when the current position
    // is still offset.
    if (!placeKnown_) {
        place_ = transform().localPosition();
        placeKnown_ = true;
    }
    age_ = 0;
    moving_ = true;
    transform().setLocalPosition({place_.x + from.x, place_.y + from.y, place_.z});
    if (!sound.empty()) Audio::playClip(sound.path);
}

void PopIn::update() {
    if (!moving_) return;
    age_ += Time::unscaledDeltaTime();
    // A duration of zero or less finishes in one update.
    const float t = duration > 0 ? std::min(age_ / duration, 1.0f) : 1.0f;
    const float eased = tweeny::easing::backOut.run(t, 0.0f, 1.0f);
    transform().setLocalPosition({place_.x + from.x * (1 - eased), place_.y + from.y * (1 - eased), place_.z});
    moving_ = t < 1;
}

}  // namespace plat

using namespace plat;

RAGROOM_TYPE(PopIn) {
    t.field("from", &PopIn::from);
    t.field("duration", &PopIn::duration);
    t.field("sound", &PopIn::sound);
}
