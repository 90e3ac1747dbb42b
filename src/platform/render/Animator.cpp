#include "platform/render/Animator.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/core/Time.h"

namespace plat {

void Animator::onEnable() {
    if (stateNames.empty()) return;
    stateIndex_ = 0;
    current_ = stateNames[0];
    elapsed_ = 0;
    playing_ = true;
    show(0);
}

void Animator::play(const std::string& state) {
    for (size_t i = 0; i < stateNames.size(); ++i) {
        if (stateNames[i] != state) continue;
        stateIndex_ = i;
        current_ = state;
        elapsed_ = 0;
        playing_ = true;
        show(0);
        return;
    }
    Log::warnf("Animator on \"{}\": no state \"{}\"", gameObject() ? gameObject()->path() : std::string(), state);
}

void Animator::update() {
    if (!playing_) return;
    const size_t count = stateIndex_ < stateFrames.size() ? stateFrames[stateIndex_].size() : 0;
    if (count == 0 || !(framesPerSecond > 0)) {
        // Nothing to flip through: a frameless state ends at once, a zero rate holds the first frame.
        if (count == 0) playing_ = false;
        return;
    }
    elapsed_ += Time::deltaTime();
    const float length = static_cast<float>(count) / framesPerSecond;
    if (elapsed_ >= length) {
        if (loop) {
            elapsed_ = std::fmod(elapsed_, length);
        } else {
            playing_ = false;
            show(count - 1);
            if (hideWhenDone)
                if (auto* sr = gameObject()->getComponent<SpriteRenderer>()) sr->setEnabled(false);
            return;
        }
    }
    show(std::min(count - 1, static_cast<size_t>(elapsed_ * framesPerSecond)));
}

void Animator::show(size_t frame) {
    if (stateIndex_ >= stateFrames.size() || frame >= stateFrames[stateIndex_].size()) return;
    auto* sr = gameObject() ? gameObject()->getComponent<SpriteRenderer>() : nullptr;
    if (!sr) return;
    // Only a new frame is copied: the sprite's path keeps the renderer's handle on its picture, and
    // a copy every frame would throw it away and look the picture up again.
    const AssetPath& shown = stateFrames[stateIndex_][frame];
    if (sr->sprite.path != shown.path) sr->sprite = shown;
    if (frameSize.x > 0 && frameSize.y > 0) sr->size = frameSize;
    if (!sr->enabled()) sr->setEnabled(true);
}

}  // namespace plat
