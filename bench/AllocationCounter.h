#pragma once
// Counts calls of the global operator new in this program. The benchmark binary replaces the global
// allocation functions, so every `new`, container growth or std::function capture made by the game
// or the engine layer is seen; Box2D's own block allocator goes through malloc and is not counted.
#include <cstdint>

namespace bench {

// Allocations made since the program started, on every thread.
uint64_t allocationCount();

}  // namespace bench
