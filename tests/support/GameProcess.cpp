/*
 * Runs the game as a child process and collects how it ended and what it printed. The constructor
 * forks and sends the child's output to two files, wait polls until the child ends or the limit
 * passes, and the files are read after that. Every way of learning that the child has ended goes
 * through reap, which keeps the answer in ended_ so that a finished process is neither waited for
 * nor signalled again.
 */
#include "support/GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace {

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::string GameResult::describe() const {
    // A timeout is tested first, because a run that timed out was also killed by a signal.
    std::string how = timedOut ? "timed out"
                      : signal ? "killed by signal " + std::to_string(signal)
                               : "exit code " + std::to_string(exitCode);
    return how + "; stderr:\n" + err;
}

GameProcess::GameProcess(const std::vector<std::string>& args) {
    std::vector<std::string> argv{RAGROOM_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargs;
    // These pointers refer to the strings in argv, so argv must be complete by now and must not
    // change before the exec.
    for (std::string& a : argv) cargs.push_back(a.data());
    cargs.push_back(nullptr);
    // The paths are built before the fork, so the child has no memory to allocate between fork and
    // exec.
    const std::string outPath = output_.file("stdout"), errPath = output_.file("stderr");

    pid_ = ::fork();
    if (pid_ == 0) {
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        // dup2 clears the close-on-exec flag on the copies, so stdout and stderr survive the exec
        // while the two original descriptors close. Exit code 126 means the redirection failed,
        // 127 that the exec did.
        if (out < 0 || err < 0 || ::dup2(out, STDOUT_FILENO) < 0 || ::dup2(err, STDERR_FILENO) < 0)
            ::_exit(126);
        ::execv(cargs[0], cargs.data());
        ::_exit(127);
    }
    // After a failed fork pid_ is -1, and a kill with -1 would signal every process the user may
    // reach. Counting the run as ended prevents that.
    ended_ = pid_ < 0;
}

GameProcess::~GameProcess() {
    if (ended_) return;
    ::kill(pid_, SIGKILL);
    // The blocking wait after the kill collects the child, so no zombie stays behind.
    reap(0);
}

bool GameProcess::reap(int options) {
    if (ended_) return true;
    const pid_t done = ::waitpid(pid_, &status_, options);
    // With WNOHANG, waitpid returns 0 while the child still runs. An error counts as ended, so
    // that wait cannot loop for ever.
    ended_ = done == pid_ || done < 0;
    return ended_;
}

bool GameProcess::running() { return !reap(WNOHANG); }

void GameProcess::kill(int signal) {
    if (!ended_) ::kill(pid_, signal);
}

GameResult GameProcess::wait(std::chrono::milliseconds limit) {
    GameResult result;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!reap(WNOHANG)) {
        if (std::chrono::steady_clock::now() > deadline) {
            result.timedOut = true;
            kill(SIGKILL);
            reap(0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The files are read only now that the child has ended, so they hold all it wrote, after a
    // timeout too.
    result.out = readAll(output_.file("stdout"));
    result.err = readAll(output_.file("stderr"));
    if (pid_ < 0) {
        result.err = "could not start the game: fork failed";
    } else if (WIFEXITED(status_)) {
        result.exitCode = WEXITSTATUS(status_);
    } else if (WIFSIGNALED(status_)) {
        result.signal = WTERMSIG(status_);
    }
    // Every run of the game goes through here: a frame that broke the object tree fails the test,
    // whatever else the test checks.
    if (result.err.find("scene tree broken") != std::string::npos)
        ADD_FAILURE() << "the game broke its scene tree:\n" << result.err;
    return result;
}

GameResult runGame(const std::vector<std::string>& args) { return GameProcess(args).wait(); }
