#pragma once
// SQLite's memory, served from a region of this program instead of the C library's heap. The save
// store commits at the end of every frame that changed something, and each commit makes and drops
// a few of SQLite's own buffers; from the region those come back to a free list and are handed out
// again, so a frame's commit costs no heap allocation. Blocks are kept in size classes (powers of
// two); when the region is used up, SQLite's requests fall back to the heap and are still served.
//
// The setting is SQLite's own and holds for the whole process (every connection, the benchmark's
// bare SQLite file too). It can only be made before SQLite first starts, so it is made before main
// in every program that has the save store.
#include <cstddef>
#include <cstdint>

namespace plat {

class SqliteMemory {
public:
    static constexpr size_t kRegionBytes = 4u << 20;

    // Hands SQLite this allocator. True when it is in use (now or from an earlier call); false when
    // SQLite had already started on the C library's heap, which then keeps serving it.
    static bool install();
    static bool installed();

    // Region bytes handed out so far (a freed block stays in its class and is counted here).
    static size_t regionBytesUsed();
    // Requests served from the heap because no block of their class was free and the region was used up.
    static uint64_t heapFallbacks();
};

}  // namespace plat
