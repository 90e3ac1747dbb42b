#pragma once
// A log line now and then with what a long run must keep bounded: the bodies and objects of the
// running scene and the program's resident memory. The soak test reads these lines.
#include <cstdint>

namespace plat {
class Scene;
}

class SoakStats {
public:
    // Every `everySeconds` of real time; 0 writes nothing.
    explicit SoakStats(double everySeconds) : every_(everySeconds) {}
    // Called once per frame after it ran.
    void frame(int64_t frameIndex, double realSeconds, plat::Scene* scene);

private:
    static long residentKilobytes();
    double every_;
    double next_ = 0;
};
