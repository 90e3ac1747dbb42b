#pragma once
// Clocks of the benchmarks. CPU time of the calling thread: other work on the machine (a build,
// another benchmark) lands in neither side of a ratio measured with it.
#include <ctime>

namespace bench {

inline double clockSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

inline double threadSeconds() { return clockSeconds(CLOCK_THREAD_CPUTIME_ID); }

// CPU time of every thread of the process: a driver's own threads (Mesa's rasteriser) included.
inline double processSeconds() { return clockSeconds(CLOCK_PROCESS_CPUTIME_ID); }

// Time as a clock on the wall shows it: what a frame waits for, whoever does the work.
inline double wallSeconds() { return clockSeconds(CLOCK_MONOTONIC); }

}  // namespace bench
