#pragma once
// The thread that writes a frame's save commit while the game goes on with the next frame. The
// commit's SQLite work (its pages, its locks, its system calls) then stays out of the game's thread;
// a frame only hands its changes over and wakes this thread. One job at a time: the game waits for
// the one under way before it hands over the next, so the file is never more than one frame behind.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace plat {

class SaveWriter {
public:
    // `job` is run on the thread once for every `post`.
    explicit SaveWriter(std::function<void()> job);
    // Waits for a job under way, then stops the thread.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Starts the job on the thread. The job before must be done (`wait`).
    void post();
    // Returns once no job is pending or under way.
    void wait();

private:
    void run();

    std::function<void()> job_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    bool pending_ = false;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace plat
