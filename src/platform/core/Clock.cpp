/*
 * Returns either the system's time or a time set by hand that runs on with the game's real time.
 */
#include "platform/core/Clock.h"

#include <chrono>

#include "platform/core/Time.h"

namespace plat {

double Clock::nowSeconds() {
    // Set to 1000 when the real time is 5, the clock reads 1003 once the real time reaches 8.
    if (fixed_) return base_ + (Time::realtimeSinceStartup() - realAtSet_);
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void Clock::set(double utcSeconds) {
    fixed_ = true;
    base_ = utcSeconds;
    realAtSet_ = Time::realtimeSinceStartup();
}

void Clock::useSystemClock() { fixed_ = false; }

}  // namespace plat
