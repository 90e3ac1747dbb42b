#pragma once
// Runs the built game (RAGROOM_EXE) as a child process, the way a player or a script would start
// it: fork and exec, stdout and stderr kept in files, an exit status or the signal that ended it.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/TempDir.h"

struct GameResult {
    int exitCode = -1;  // set when the game exited by itself
    int signal = 0;     // set when a signal ended it
    bool timedOut = false;
    std::string out, err;

    bool exited() const { return signal == 0 && !timedOut; }
    // For assertion messages: how it ended and what it said on stderr.
    std::string describe() const;
};

class GameProcess {
  public:
    // Starts the game with these arguments (the program path is added in front).
    explicit GameProcess(const std::vector<std::string>& args);
    // A game still running when the test is done is killed.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool running();
    void kill(int signal);
    // Waits for the end; past the limit the game is killed and the result says it timed out.
    GameResult wait(std::chrono::milliseconds limit = std::chrono::minutes(2));

  private:
    bool reap(int options);

    TempDir output_{"ragroom-run"};
    pid_t pid_ = -1;
    int status_ = 0;
    bool ended_ = false;
};

// Runs the game to its end and returns how it ended.
GameResult runGame(const std::vector<std::string>& args);
