#pragma once
// Game time (scaled by the global time scale) and real time of the running game.
#include <cstdint>

namespace plat {

class Time {
public:
    static float deltaTime() { return delta_; }                 // game seconds of this frame
    static float unscaledDeltaTime() { return unscaledDelta_; }  // real seconds of this frame
    static float fixedDeltaTime() { return kFixedStep; }
    static double time() { return gameTime_; }
    static double realtimeSinceStartup() { return realTime_; }
    static int64_t frameCount() { return frame_; }
    static float timeScale() { return timeScale_; }
    // Negative or non-finite scales are refused (kept as they were).
    static void setTimeScale(float scale);

    static constexpr float kFixedStep = 0.02f;

    // The engine's frame loop advances the clocks.
    static void beginFrame(float realDelta);
    static void setFixedStepTime(float stepDelta) { delta_ = stepDelta; }
    static void restoreFrameDelta(float d) { delta_ = d; }
    static void reset();

private:
    static inline float delta_ = 0, unscaledDelta_ = 0, timeScale_ = 1;
    static inline double gameTime_ = 0, realTime_ = 0;
    static inline int64_t frame_ = 0;
};

}  // namespace plat
