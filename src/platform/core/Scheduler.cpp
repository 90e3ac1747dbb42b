/*
 * Runs coroutines for their owners. start() takes the handle out of a Sequence, lists it and runs
 * it to its first wait; the awaiter records that wait through setWait(), and resumeDue() continues
 * the sequence once it is over. Ending takes two steps: finish() marks the entry, and compact()
 * later destroys the frame and drops the entry. compact() is held back while resuming_ is set,
 * because a running sequence may stop itself or start others. Ids only grow and entries are
 * appended, which keeps the list sorted for find().
 */
#include "platform/core/Scheduler.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Time.h"

namespace plat {
namespace {

// Coroutine frames are recycled by size class; steady play then starts sequences without touching
// the heap once the pool has warmed up.
constexpr size_t kClassBytes = 64;
// Frames up to 32 * 64 = 2048 bytes are recycled; larger ones go straight to the heap.
constexpr size_t kClassCount = 32;

// Holds only blocks not in use. They go back to the heap when the pool itself is destroyed at
// program exit.
struct FramePool {
    std::array<std::vector<void*>, kClassCount + 1> freeLists;
    ~FramePool() {
        for (auto& list : freeLists)
            for (void* p : list) ::operator delete(p);
    }
};

FramePool& pool() {
    static FramePool p;
    return p;
}

// Rounds up: 64 bytes give class 1, 65 give class 2.
size_t sizeClass(size_t bytes) { return (bytes + kClassBytes - 1) / kClassBytes; }


}  // namespace

void* Sequence::promise_type::operator new(std::size_t size) {
    const size_t c = sizeClass(size);
    if (c > kClassCount) return ::operator new(size);
    auto& list = pool().freeLists[c];
    if (!list.empty()) {
        void* p = list.back();
        list.pop_back();
        return p;
    }
    // Allocates the full class size, not the size asked for, so the block fits any later frame of
    // its class: a 100-byte frame gets 128 bytes, which a 120-byte one can reuse.
    return ::operator new(c * kClassBytes);
}

void Sequence::promise_type::operator delete(void* p, std::size_t size) {
    const size_t c = sizeClass(size);
    if (c > kClassCount) {
        ::operator delete(p);
        return;
    }
    pool().freeLists[c].push_back(p);
}

void WaitAwaiter::await_suspend(Sequence::Handle h) const {
    if (h.promise().scheduler) h.promise().scheduler->setWait(h.promise().id, kind, seconds);
}

Scheduler::Scheduler() { entries_.reserve(256); }

Scheduler::~Scheduler() { clear(); }

SequenceHandle Scheduler::start(Component* owner, Sequence sequence) {
    Sequence::Handle h = sequence.release();
    if (!h) return {};
    const uint64_t id = nextId_++;
    // The first co_await needs the scheduler, the id and a listed entry to record its wait, so all
    // three are in place before the first resume.
    h.promise().scheduler = this;
    h.promise().id = id;
    entries_.push_back(Entry{id, h, owner, Ref<Component>(owner), WaitKind::None, 0, Time::frameCount(), false});
    resumeEntry(entries_.size() - 1);
    if (!resuming_) compact();
    return {id};
}

const Scheduler::Entry* Scheduler::find(uint64_t id) const {
    // Entries are kept in id order.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const Entry& e, uint64_t v) { return e.id < v; });
    return it != entries_.end() && it->id == id ? &*it : nullptr;
}

Scheduler::Entry* Scheduler::find(uint64_t id) {
    return const_cast<Entry*>(std::as_const(*this).find(id));
}

void Scheduler::setWait(uint64_t id, WaitKind kind, double seconds) {
    Entry* e = find(id);
    if (!e) return;
    e->wait = kind;
    e->startFrame = Time::frameCount();
    // A wait of 0.5 game seconds set at time 12 wakes at 12.5.
    e->wakeTime = kind == WaitKind::RealSeconds ? Time::realtimeSinceStartup() + seconds : Time::time() + seconds;
}

void Scheduler::resumeEntry(size_t index) {
    // The id and handle are copied because the sequence may start others, which can reallocate
    // entries_; afterwards the entry is looked up again by id.
    const uint64_t id = entries_[index].id;
    Sequence::Handle h = entries_[index].handle;
    const bool wasResuming = resuming_;
    resuming_ = true;
    h.resume();
    resuming_ = wasResuming;
    if (h.done()) {
        if (Entry* e = find(id)) finish(*e);
    }
}

void Scheduler::finish(Entry& e) {
    // Stopping twice must count once, or finishedCount_ would no longer match the marked entries
    // and runningCount() would be wrong.
    if (e.finished) return;
    e.finished = true;
    ++finishedCount_;
}

void Scheduler::stop(SequenceHandle handle) {
    if (Entry* e = find(handle.id)) finish(*e);
    if (!resuming_) compact();
}

void Scheduler::stopAllOf(const Component* owner) {
    for (auto& e : entries_)
        if (e.owner == owner) finish(e);
    if (!resuming_) compact();
}

bool Scheduler::isRunning(SequenceHandle handle) const {
    const Entry* e = find(handle.id);
    return e && !e->finished;
}

void Scheduler::resumeDue(int64_t frame, double gameTime, double realTime) {
    frame_ = frame;
    gameTime_ = gameTime;
    realTime_ = realTime;
    const size_t count = entries_.size();  // sequences started while resuming wait for the next frame
    resuming_ = true;
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        // A wait recorded in frame 10 is first looked at in frame 11, so even a wait of zero
        // seconds lasts until the next frame.
        if (e.finished || e.startFrame >= frame) continue;
        if (!e.ownerRef) {
            finish(e);
            continue;
        }
        bool due = false;
        switch (e.wait) {
            case WaitKind::NextFrame: due = true; break;
            case WaitKind::GameSeconds: due = gameTime >= e.wakeTime; break;
            case WaitKind::RealSeconds: due = realTime >= e.wakeTime; break;
            case WaitKind::None: due = false; break;
        }
        if (due) {
            // Cleared before resuming, since the sequence records its next wait while it runs; `e`
            // may dangle after the call.
            e.wait = WaitKind::None;
            resumeEntry(i);
        }
    }
    resuming_ = false;
    compact();
}

void Scheduler::compact() {
    // Starting a sequence compacts too, and a fuse started every frame must not walk every other
    // sequence each time: nothing to drop, nothing to walk.
    if (finishedCount_ == 0) return;
    finishedCount_ = 0;
    // remove_if keeps the remaining entries in order, so the ids stay sorted, and tests each entry
    // once, so each frame is destroyed once.
    auto dead = std::remove_if(entries_.begin(), entries_.end(), [](Entry& e) {
        if (!e.finished) return false;
        e.handle.destroy();
        return true;
    });
    entries_.erase(dead, entries_.end());
}

size_t Scheduler::runningCount() const { return entries_.size() - finishedCount_; }

// Must not be called from inside a sequence: it compacts without looking at resuming_.
void Scheduler::clear() {
    for (auto& e : entries_) finish(e);
    compact();
}

}  // namespace plat
