#pragma once
// The real arena scene, loaded through the engine on a save file of its own, with as many flying
// weapons as a benchmark asks for.
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace plat {
class Scene;
}
class WeaponKick;

namespace bench {

class ArenaRig {
  public:
    // One frame of game time: exactly one fixed physics step per frame.
    static constexpr float kFrameSeconds = 0.02f;

    ArenaRig() = default;
    ~ArenaRig();
    ArenaRig(const ArenaRig&) = delete;
    ArenaRig& operator=(const ArenaRig&) = delete;

    // Loads the arena from the build list with a fresh store on `savePath`, picks the first
    // character as a round starts, and plays on until the arena is settled; false with a reason.
    bool load(const std::string& savePath, std::string& error);
    // Spawns `count` weapons from the real templates, spread over both sides of the arena.
    bool spawnWeapons(int count, std::string& error);
    // One engine frame with no drawing: physics, input, scripts, sequences, tweens, destroys, commit.
    void frame();
    void frames(int count);
    // Spawned weapons that reached the target (and so stopped, or are gone) or touched a wall: none
    // should, unless the arena's layout changed under the placement this rig uses.
    int weaponsOffCourse() const;
    plat::Scene& scene() const;

  private:
    // A run lasts minutes of game time; the arena's ad break would pause it (time scale 0) every
    // 77 s. The countdown to it is switched off, so every frame measured is a frame of play.
    void holdAdBreaks();
    void settle();

    std::vector<plat::Ref<WeaponKick>> weapons_;
};

}  // namespace bench
