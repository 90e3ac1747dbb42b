#pragma once
// The end-of-frame check of a scene's object tree, run by the engine in debug and sanitizer builds:
// every parent alive and in the same scene and listing its child once, every root listed once,
// no object listed twice, every component and listed script owned by a live object of the scene, every
// object's kept "active in hierarchy" and world pose as its parents up to the root give them, the lists of
// per-frame and per-step hooks in step with the scripts, the list of what is drawn in the world and
// each object's count of interface elements below it as a walk finds them. A break is
// logged as "scene tree broken in <scene>: <what>" and counted, so that tests can fail on it.
#include <string>
#include <vector>

namespace plat {

class Scene;

class SceneTreeCheck {
  public:
    // What is wrong with the tree, one line per fault; empty for a sound tree.
    static std::vector<std::string> problems(const Scene& scene);
    // Checks and logs; true when the tree is sound.
    static bool run(const Scene& scene);
    // Faults logged since the program started.
    static int faultsLogged();

    // Whether the engine runs the check at the end of every frame in this build.
#ifdef NDEBUG
    static constexpr bool kEveryFrame = false;
#else
    static constexpr bool kEveryFrame = true;
#endif
};

}  // namespace plat
