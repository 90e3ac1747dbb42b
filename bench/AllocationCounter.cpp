/*
 * Keeps one running total of heap allocations, fed by one of two sets of hooks chosen at compile
 * time. The ordinary build defines the malloc family itself: each allocating entry adds one and
 * passes straight to glibc's internal allocator. The sanitizer build hooks global operator new
 * instead and takes its memory from std::malloc or posix_memalign. Frees never lower the total, so
 * a caller measures a stretch by subtracting two readings.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define RAGROOM_BENCH_COUNTS_NEW_ONLY 1
#endif

namespace {

// Constant-initialised, so it can already count allocations made while other static objects are
// being constructed.
std::atomic<uint64_t> allocations{0};

// Runs inside malloc itself, so it must not allocate: that would recurse without end. Relaxed
// order is enough because the total guards no other data.
void counted() { allocations.fetch_add(1, std::memory_order_relaxed); }

}  // namespace

namespace bench {

uint64_t allocationCount() { return allocations.load(std::memory_order_relaxed); }

}  // namespace bench

#ifndef RAGROOM_BENCH_COUNTS_NEW_ONLY

// glibc's allocator under its exported internal names; the definitions below take the place of the
// public ones for the whole process, shared libraries included, and hand every call on.
extern "C" {
void* __libc_malloc(size_t size) noexcept;
void* __libc_calloc(size_t count, size_t size) noexcept;
void* __libc_realloc(void* p, size_t size) noexcept;
void* __libc_memalign(size_t alignment, size_t size) noexcept;
void __libc_free(void* p) noexcept;

void* malloc(size_t size) noexcept {
    counted();
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) noexcept {
    counted();
    return __libc_calloc(count, size);
}

// A realloc that may move the block is an allocation; one that only frees (size 0) is not.
void* realloc(void* p, size_t size) noexcept {
    if (size) counted();
    return __libc_realloc(p, size);
}

void* memalign(size_t alignment, size_t size) noexcept {
    counted();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) noexcept {
    counted();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, size_t alignment, size_t size) noexcept {
    // Refused requests are not counted and leave *out untouched. An alignment of 24 fails since 24
    // & 23 is 16; 32 passes since 32 & 31 is 0.
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return 22;  // EINVAL
    counted();
    void* p = __libc_memalign(alignment, size);
    if (!p) return 12;  // ENOMEM
    *out = p;
    return 0;
}

void free(void* p) noexcept { __libc_free(p); }
}

#else

namespace {

void* allocate(std::size_t size) {
    counted();
    // A zero size becomes 1 so that a null result can only mean failure; operator new has to
    // return a real pointer.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
    counted();
    void* p = nullptr;
    if (posix_memalign(&p, static_cast<std::size_t>(alignment), size ? size : 1) == 0) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return allocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return allocateAligned(size, alignment);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
// Forwards to the single-object form, which does the counting, so an array request adds one and
// not two.
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }

// Both helpers hand out blocks that free accepts, so the sized, aligned and array deletes can all
// share it.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

#endif
