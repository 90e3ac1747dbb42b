#pragma once
// The game's random numbers, in two streams seeded together from `--seed`. Gameplay (spreads,
// wheel picks, anything that changes the world or the save) draws from the static functions here;
// cosmetic effects (particles) draw from `effects()`, so a spark burst leaves every
// later gameplay draw as it was and a replay stays exact.
#include <cstdint>

#include "platform/core/RandomStream.h"

namespace plat {

class Random {
public:
    static void seed(uint64_t s);
    static uint32_t next() { return gameplay_.next(); }
    static float value() { return gameplay_.value(); }                       // [0, 1)
    static float range(float a, float b) { return gameplay_.range(a, b); }  // both ends inclusive
    static int range(int a, int b) { return gameplay_.range(a, b); }        // a inclusive, b exclusive
    static RandomStream& effects() { return effects_; }

private:
    static inline RandomStream gameplay_{0x853C49E6748FEA9Bull};
    static inline RandomStream effects_{0x2545F4914F6CDD1Dull};
};

}  // namespace plat
