#pragma once
// One sequence of random numbers with a fixed algorithm, so a seeded run draws the same values on
// every machine. The game keeps two of them (see Random).
#include <cstdint>

namespace plat {

class RandomStream {
public:
    explicit RandomStream(uint64_t state) : state_(state) {}

    void seed(uint64_t s) { state_ = s ^ 0x9E3779B97F4A7C15ull; }
    uint32_t next();
    float value();                  // [0, 1)
    float range(float a, float b);  // both ends inclusive
    int range(int a, int b);        // a inclusive, b exclusive

private:
    uint64_t state_;
};

}  // namespace plat
