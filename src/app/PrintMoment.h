#pragma once
// "what NS": a moment on the steady clock, which scripts/startup.py compares with its own readings
// before it starts a program (the first frame the player sees, and the "start ..." moments on the
// way there) and after the process has ended (the time quitting takes). Header-only, so the empty
// window of the cold-start baseline can print the same lines without linking anything of the game.
#include <chrono>
#include <cstdio>

inline void printMoment(const char* what, std::chrono::steady_clock::time_point at = std::chrono::steady_clock::now()) {
    std::printf("%s %lld\n", what,
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count()));
    std::fflush(stdout);
}
