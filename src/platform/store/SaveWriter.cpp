/*
 * Runs a stored job on one thread, handshaking through `pending_` and `stop_` under a shared
 * mutex.
 */
#include "platform/store/SaveWriter.h"

#include <utility>

namespace plat {

// `thread_` is declared last, so everything `run` touches is constructed before the thread starts.
SaveWriter::SaveWriter(std::function<void()> job) : job_(std::move(job)), thread_([this] { run(); }) {}

SaveWriter::~SaveWriter() {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [this] { return !pending_; });
        // Set only after `pending_` clears, because `run` tests `stop_` first and would drop a
        // posted job.
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void SaveWriter::post() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_ = true;
    }
    wake_.notify_one();
}

void SaveWriter::wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return !pending_; });
}

void SaveWriter::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stop_; });
        if (stop_) return;
        // `pending_` stays true while unlocked, so `wait` still blocks until the job returns.
        lock.unlock();
        job_();
        lock.lock();
        pending_ = false;
        done_.notify_one();
    }
}

}  // namespace plat
