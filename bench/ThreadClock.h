#pragma once
// CPU time of the calling thread: other work on the machine (a build, another benchmark) lands in
// neither side of a ratio measured with it.
#include <ctime>

namespace bench {

inline double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace bench
