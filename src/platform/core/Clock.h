#pragma once
// The wall clock of the game, in whole seconds since 1970-01-01 00:00:00 UTC. Tests and support
// set it (--now); it then advances with the game's real time, so a run is repeatable.
#include <cstdint>

namespace plat {

class Clock {
public:
    // Seconds since the epoch, UTC, as a double (fractions included).
    static double nowSeconds();
    // Fixes the clock at `utcSeconds` for the moment of the call; it then runs on with real time.
    static void set(double utcSeconds);
    static void useSystemClock();
    static bool isSet() { return fixed_; }

private:
    static inline bool fixed_ = false;
    static inline double base_ = 0;
    static inline double realAtSet_ = 0;
};

}  // namespace plat
