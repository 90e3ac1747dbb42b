#pragma once
// Timed sequences: C++20 coroutines owned by a script.
//
//   plat::Sequence Blink() { sprite->setEnabled(false); co_await plat::gameSeconds(0.5f); ... }
//   startSequence(Blink());
//
// The first part runs at once inside `startSequence`. A sequence ends with its owner (destroyed or
// deactivated) and never resumes once the owner is gone.
#include <coroutine>
#include <cstdint>
#include <exception>

namespace plat {

class Scheduler;

enum class WaitKind : uint8_t { None, NextFrame, GameSeconds, RealSeconds };

class Sequence {
public:
    struct promise_type {
        Scheduler* scheduler = nullptr;
        uint64_t id = 0;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        // Frames come from a recycling pool: a count or a fuse started every frame costs no heap.
        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Sequence(const Sequence&) = delete;
    ~Sequence() {
        if (handle_) handle_.destroy();
    }
    Handle release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    explicit Sequence(Handle h) : handle_(h) {}
    Handle handle_;
};

// Identifies a started sequence; stays valid (and harmless) after the sequence ended.
struct SequenceHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

struct WaitAwaiter {
    WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

inline WaitAwaiter nextFrame() { return {WaitKind::NextFrame, 0}; }
inline WaitAwaiter gameSeconds(double s) { return {WaitKind::GameSeconds, s}; }
inline WaitAwaiter realSeconds(double s) { return {WaitKind::RealSeconds, s}; }

}  // namespace plat
