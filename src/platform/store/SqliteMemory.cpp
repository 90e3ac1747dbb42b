#include "platform/store/SqliteMemory.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

#include <sqlite3.h>

namespace plat {
namespace {

// Every block starts with its header, which keeps the caller's part 16-byte aligned.
struct Header {
    uint32_t sizeClass;
    uint32_t unused;
    uint64_t usable;  // bytes the caller may use
};
constexpr size_t kHeader = sizeof(Header);
static_assert(kHeader == 16);

// Classes of 32 bytes to 1 MiB, header included. SQLite's page cache asks for its pages about 20 at
// a time (about 90 KiB); anything larger than the largest class comes from the heap and goes back
// to it.
constexpr int kClasses = 16;
constexpr size_t kSmallest = 32;
constexpr uint32_t kFromHeap = 0xffffffffu;

constexpr size_t classBytes(int sizeClass) { return kSmallest << sizeClass; }

int classFor(size_t total) {
    int c = 0;
    while (c < kClasses && classBytes(c) < total) ++c;
    return c;
}

// SQLite asks from the WAL checkpoint thread too, so every change of the lists is locked.
struct Pool {
    alignas(16) unsigned char region[SqliteMemory::kRegionBytes];
    size_t used = 0;
    Header* free[kClasses] = {};
    uint64_t fallbacks = 0;
    bool installed = false;
    std::mutex lock;
};

Pool& pool() {
    static Pool p;
    return p;
}

Header*& nextFree(Header* block) { return *reinterpret_cast<Header**>(block + 1); }

Header* takeBlock(Pool& p, int sizeClass) {
    if (Header* h = p.free[sizeClass]) {
        p.free[sizeClass] = nextFree(h);
        return h;
    }
    const size_t bytes = classBytes(sizeClass);
    if (p.used + bytes <= sizeof p.region) {
        auto* h = reinterpret_cast<Header*>(p.region + p.used);
        p.used += bytes;
        return h;
    }
    // The region is used up: the class grows from the heap, and the block joins its free list when
    // freed, so it is not asked for again.
    ++p.fallbacks;
    return static_cast<Header*>(std::malloc(bytes));
}

void* allocate(int n) {
    if (n <= 0) return nullptr;
    const size_t total = static_cast<size_t>(n) + kHeader;
    const int sizeClass = classFor(total);
    Header* h = nullptr;
    if (sizeClass < kClasses) {
        Pool& p = pool();
        std::lock_guard<std::mutex> guard(p.lock);
        h = takeBlock(p, sizeClass);
        if (!h) return nullptr;
        h->sizeClass = static_cast<uint32_t>(sizeClass);
        h->usable = classBytes(sizeClass) - kHeader;
        return h + 1;
    }
    h = static_cast<Header*>(std::malloc(total));
    if (!h) return nullptr;
    h->sizeClass = kFromHeap;
    h->usable = static_cast<uint64_t>(n);
    return h + 1;
}

void release(void* block) {
    if (!block) return;
    Header* h = static_cast<Header*>(block) - 1;
    if (h->sizeClass == kFromHeap) {
        std::free(h);
        return;
    }
    Pool& p = pool();
    std::lock_guard<std::mutex> guard(p.lock);
    nextFree(h) = p.free[h->sizeClass];
    p.free[h->sizeClass] = h;
}

int sizeOf(void* block) { return block ? static_cast<int>((static_cast<Header*>(block) - 1)->usable) : 0; }

void* resize(void* block, int n) {
    if (!block) return allocate(n);
    const auto usable = static_cast<uint64_t>(sizeOf(block));
    if (n > 0 && static_cast<uint64_t>(n) <= usable) return block;
    void* moved = allocate(n);
    if (!moved) return nullptr;
    std::memcpy(moved, block, usable);
    release(block);
    return moved;
}

int roundUp(int n) {
    const int sizeClass = classFor(static_cast<size_t>(n) + kHeader);
    if (sizeClass < kClasses) return static_cast<int>(classBytes(sizeClass) - kHeader);
    return (n + 7) & ~7;
}

int start(void*) { return SQLITE_OK; }
void stop(void*) {}

}  // namespace

// Before main, so that no connection of the program starts SQLite on the C library's heap first.
[[maybe_unused]] const bool kInstalledBeforeMain = SqliteMemory::install();

bool SqliteMemory::install() {
    static const bool ok = [] {
        static const sqlite3_mem_methods methods{allocate, release, resize, sizeOf, roundUp, start, stop, nullptr};
        return sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK;
    }();
    pool().installed = ok;
    return ok;
}

bool SqliteMemory::installed() { return pool().installed; }

size_t SqliteMemory::regionBytesUsed() {
    Pool& p = pool();
    std::lock_guard<std::mutex> guard(p.lock);
    return p.used;
}

uint64_t SqliteMemory::heapFallbacks() {
    Pool& p = pool();
    std::lock_guard<std::mutex> guard(p.lock);
    return p.fallbacks;
}

}  // namespace plat
