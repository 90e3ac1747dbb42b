/*
 * Runs a list of timed value changes and calls back with each eased value. `update` is the only
 * place that advances time; `stop` and `finish` merely mark a tween as done, and the next `update`
 * removes it. Tweens started while `update` runs go to `incoming_` and join at its end, so
 * searches by id have to cover both lists.
 */
#include "platform/core/TweenManager.h"

#include <algorithm>
#include <cstdint>  // tweeny's header uses fixed-width types without including this

#include <tweeny/easing.h>

namespace plat {

float TweenManager::evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return tweeny::easing::linear.run(t, 0.0f, 1.0f);
        case Ease::QuadOut: return tweeny::easing::quadraticOut.run(t, 0.0f, 1.0f);
        case Ease::QuadInOut: return tweeny::easing::quadraticInOut.run(t, 0.0f, 1.0f);
        case Ease::CubicOut: return tweeny::easing::cubicOut.run(t, 0.0f, 1.0f);
        // For example 0.25 gives 0.03125 and 0.75 gives 0.96875.
        case Ease::QuarticInOut:
            // Written out so the midpoint is exactly 0.5 (8x^4, then 1 - (-2x + 2)^4 / 2).
            return t < 0.5f ? 8 * t * t * t * t : 1 - (-2 * t + 2) * (-2 * t + 2) * (-2 * t + 2) * (-2 * t + 2) / 2;
        case Ease::BackOut: return tweeny::easing::backOut.run(t, 0.0f, 1.0f);
        case Ease::ElasticOut: return tweeny::easing::elasticOut.run(t, 0.0f, 1.0f);
        case Ease::SineInOut: return tweeny::easing::sinusoidalInOut.run(t, 0.0f, 1.0f);
    }
    return t;
}

// Negative durations and delays count as 0. Whether an owner was given is stored apart, because an
// empty Ref alone cannot tell "never had one" from "destroyed".
TweenHandle TweenManager::tween(const Tracked* owner, float from, float to, float duration, float delay, Ease ease,
                                std::function<void(float)> onUpdate, std::function<void()> onComplete,
                                bool realTime) {
    const uint64_t id = nextId_++;
    auto& target = updating_ ? incoming_ : tweens_;
    target.push_back(Tween{id, Ref<Tracked>(const_cast<Tracked*>(owner)), owner != nullptr, from, to,
                            std::max(0.0f, duration), std::max(0.0f, delay), 0, ease, realTime, false,
                            std::move(onUpdate), std::move(onComplete)});
    return {id};
}

// Marks rather than erases, so a callback may call it without shifting the list `update` is
// walking. Ids start at 1, so an empty handle matches nothing.
void TweenManager::stop(TweenHandle& handle) {
    for (auto& t : tweens_)
        if (t.id == handle.id) t.done = true;
    for (auto& t : incoming_)
        if (t.id == handle.id) t.done = true;
    handle = {};
}

void TweenManager::finish(TweenHandle& handle) {
    const uint64_t id = handle.id;
    handle = {};
    for (auto* list : {&tweens_, &incoming_})
        for (Tween& t : *list)
            if (t.id == id && !t.done) {
                // The actions may start tweens, which moves the list: they run from copies taken
                // off it first.
                t.done = true;
                const float end = t.to;
                const auto onUpdate = std::move(t.onUpdate);
                const auto onComplete = std::move(t.onComplete);
                if (onUpdate) onUpdate(end);
                if (onComplete) onComplete();
                // Must leave at once: the callbacks may have grown the list and invalidated the
                // loop's iterators.
                return;
            }
}

bool TweenManager::isRunning(TweenHandle handle) const {
    auto running = [&](const Tween& t) { return t.id == handle.id && !t.done; };
    return std::any_of(tweens_.begin(), tweens_.end(), running) || std::any_of(incoming_.begin(), incoming_.end(), running);
}

void TweenManager::update(float gameDelta, float realDelta) {
    // Tweens started by callbacks wait in `incoming_` and run from the next frame, so `tweens_`
    // never moves under a running callback.
    updating_ = true;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        if (tweens_[i].done) continue;
        // A tween whose owner is gone ends silently, with neither action run.
        if (tweens_[i].hasOwner && !tweens_[i].owner) {
            tweens_[i].done = true;
            continue;
        }
        Tween& t = tweens_[i];
        t.elapsed += t.realTime ? realDelta : gameDelta;
        if (t.elapsed < t.delay) continue;
        // With delay 1 and duration 2, an elapsed time of 2 gives 0.5, so a linear tween from 10
        // to 20 stands at 15. A zero duration finishes on the first update past the delay.
        const float progress = t.duration > 0 ? (t.elapsed - t.delay) / t.duration : 1.0f;
        const float value = t.from + (t.to - t.from) * evaluate(t.ease, progress);
        const bool finished = progress >= 1.0f;
        // Set before the callbacks, so inside them `isRunning` is already false and `finish` does
        // nothing.
        if (finished) t.done = true;
        // The last call passes `to` itself, free of rounding from the curve.
        if (t.onUpdate) t.onUpdate(finished ? t.to : value);
        if (finished && t.onComplete) t.onComplete();
    }
    updating_ = false;
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return t.done; }), tweens_.end());
    // One stopped while waiting moves over too, is skipped by the next update and erased at its
    // end.
    for (auto& t : incoming_) tweens_.push_back(std::move(t));
    incoming_.clear();
}

size_t TweenManager::count() const {
    auto running = [](const Tween& t) { return !t.done; };
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), running) +
                               std::count_if(incoming_.begin(), incoming_.end(), running));
}

void TweenManager::clear() {
    tweens_.clear();
    incoming_.clear();
}

}  // namespace plat
