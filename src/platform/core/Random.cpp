#include "platform/core/Random.h"

namespace plat {

// The gameplay stream keeps the values it always drew for a seed; the effects stream starts from
// the same seed moved by a fixed odd constant, so the two never walk in step.
void Random::seed(uint64_t s) {
    gameplay_.seed(s);
    effects_.seed(s * 0xD1B54A32D192ED03ull + 0x8CB92BA72F3D8DD7ull);
}

}  // namespace plat
