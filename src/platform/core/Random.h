#pragma once
// The game's random numbers: a fixed algorithm, so a seeded run draws the same values everywhere.
#include <cstdint>

namespace plat {

class Random {
public:
    static void seed(uint64_t s);
    static uint32_t next();
    static float value();                  // [0, 1)
    static float range(float a, float b);  // both ends inclusive
    static int range(int a, int b);        // a inclusive, b exclusive

private:
    static inline uint64_t state_ = 0x853C49E6748FEA9Bull;
};

}  // namespace plat
