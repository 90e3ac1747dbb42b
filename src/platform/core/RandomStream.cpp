#include "platform/core/RandomStream.h"

namespace plat {

// splitmix64: tiny, fast and the same everywhere (unlike the standard distributions).
uint32_t RandomStream::next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

float RandomStream::value() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }

float RandomStream::range(float a, float b) {
    const float t = static_cast<float>(next() >> 8) * (1.0f / 16777215.0f);  // both ends reachable
    return a + (b - a) * t;
}

int RandomStream::range(int a, int b) {
    if (b <= a) return a;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    return static_cast<int>(a + static_cast<int64_t>(next() % span));
}

}  // namespace plat
