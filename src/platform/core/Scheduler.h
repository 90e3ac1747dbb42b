#pragma once
// Runs the timed sequences of one scene. Due sequences resume in the order they were started.
#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace plat {

class Component;

class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    SequenceHandle start(Component* owner, Sequence sequence);
    void stop(SequenceHandle handle);
    void stopAllOf(const Component* owner);
    bool isRunning(SequenceHandle handle) const;
    // Resumes every sequence whose wait is over; called once per frame after the per-frame hooks.
    void resumeDue(int64_t frame, double gameTime, double realTime);
    size_t runningCount() const;
    void clear();

    // Used by the awaiters: records what the sequence now waits for.
    void setWait(uint64_t id, WaitKind kind, double seconds);

private:
    struct Entry {
        uint64_t id;
        Sequence::Handle handle;
        const Component* owner;
        Ref<Component> ownerRef;
        WaitKind wait;
        double wakeTime;
        int64_t startFrame;
        bool finished;
    };
    Entry* find(uint64_t id);
    const Entry* find(uint64_t id) const;
    void resumeEntry(size_t index);
    // Marks an entry finished once; compact() drops it.
    void finish(Entry& e);
    void compact();

    std::vector<Entry> entries_;
    size_t finishedCount_ = 0;  // finished entries not yet dropped
    uint64_t nextId_ = 1;
    int64_t frame_ = 0;
    double gameTime_ = 0, realTime_ = 0;
    bool resuming_ = false;
};

}  // namespace plat
