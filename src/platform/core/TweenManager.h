#pragma once
// Animates float values over time with an easing curve: after a delay, with update and completion
// actions. Tweens belong to a scene and are driven once per frame.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Ref.h"

namespace plat {

enum class Ease { Linear, QuadOut, QuadInOut, CubicOut, QuarticInOut, BackOut, ElasticOut, SineInOut };

struct TweenHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class TweenManager {
public:
    // `owner` ends the tween when it is destroyed; `onUpdate` gets the eased value every frame.
    TweenHandle tween(const Tracked* owner, float from, float to, float duration, float delay, Ease ease,
                      std::function<void(float)> onUpdate, std::function<void()> onComplete = {},
                      bool realTime = false);
    // Stops where it stands, without running the completion action.
    void stop(TweenHandle& handle);
    // Jumps to the end value and runs the completion action.
    void finish(TweenHandle& handle);
    bool isRunning(TweenHandle handle) const;
    void update(float gameDelta, float realDelta);
    void clear();
    // Tweens still running (stopped and finished ones leave at the next update).
    size_t count() const;

    static float evaluate(Ease ease, float t);

private:
    struct Tween {
        uint64_t id;
        Ref<Tracked> owner;
        bool hasOwner;
        float from, to, duration, delay, elapsed;
        Ease ease;
        bool realTime;
        bool done;
        std::function<void(float)> onUpdate;
        std::function<void()> onComplete;
    };
    std::vector<Tween> tweens_;
    std::vector<Tween> incoming_;
    bool updating_ = false;
    uint64_t nextId_ = 1;
};

}  // namespace plat
