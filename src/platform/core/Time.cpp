/*
 * Advances both clocks from one real delta per frame.
 */
#include "platform/core/Time.h"

#include <cmath>

namespace plat {

void Time::setTimeScale(float scale) {
    if (std::isfinite(scale) && scale >= 0) timeScale_ = scale;
}

void Time::beginFrame(float realDelta) {
    unscaledDelta_ = realDelta;
    // At scale 0.5, 0.02 real seconds give 0.01 game seconds; scale 0 stops only game time.
    delta_ = realDelta * timeScale_;
    realTime_ += realDelta;
    gameTime_ += delta_;
    ++frame_;
}

void Time::reset() {
    delta_ = unscaledDelta_ = 0;
    timeScale_ = 1;
    gameTime_ = realTime_ = 0;
    frame_ = 0;
}

}  // namespace plat
