#pragma once
// Counts heap allocations in this program. The benchmark binary puts its own malloc family in front
// of the C library's, so every allocation is seen whoever makes it: `new` and container growth in
// the game, Box2D's block allocator, SDL, SQLite, the image and font libraries. Sanitizer builds keep
// their own malloc; there only the global operator new is counted (the benchmark program still runs
// in the test suite there, where nothing is measured).
#include <cstdint>

namespace bench {

// Allocations made since the program started, on every thread.
uint64_t allocationCount();

}  // namespace bench
