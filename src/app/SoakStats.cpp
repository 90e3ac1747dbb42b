/*
 * Turns a per-frame call into an occasional log line: calls before the next due time return at
 * once, while a due one walks the scene's objects and reads the process's resident memory.
 */
#include "app/SoakStats.h"

#include <unistd.h>

#include <fstream>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"

void SoakStats::frame(int64_t frameIndex, double realSeconds, plat::Scene* scene) {
    if (every_ <= 0 || realSeconds < next_) return;
    // Counted from the current time, not the missed due time, so a long stall gives one line, not
    // a burst.
    next_ = realSeconds + every_;
    long bodies = 0, objects = 0;
    if (scene) {
        scene->forEachObject([&](plat::SceneObject& o) {
            ++objects;
            if (auto* rb = o.getComponent<plat::RigidBody>(); rb && rb->body()) ++bodies;
        });
    }
    plat::Log::infof("stats frame {} scene {} bodies {} objects {} rss_kb {} time_scale {}", frameIndex,
                     scene ? scene->buildIndex() : -1, bodies, objects, residentKilobytes(), plat::Time::timeScale());
}

long SoakStats::residentKilobytes() {
    // Pages in memory, the second number of /proc/self/statm (Linux and Android).
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    if (!(statm >> size >> resident)) return -1;
    // The page size is divided first: 4096-byte pages count 4 kB each, so 1000 pages give 4000.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}
