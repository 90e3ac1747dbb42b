#pragma once
// A player who throws one weapon every frame: every weapon of the arena's own list in turn, each
// from a fresh place. Homing weapons start beside the ragdoll, out of its reach, and fly at it;
// bombs and grenades are dropped onto it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Template.h"

namespace plat {
class Scene;
}

namespace bench {

class ScriptedThrows {
  public:
    // Takes the weapon list of the arena's spawner; false with a reason when the arena has none.
    bool load(plat::Scene& arena, std::string& error);
    // Spawns the next weapon; false when it could not be spawned.
    bool throwNext(plat::Scene& arena);
    int thrown() const { return thrown_; }
    int kinds() const { return static_cast<int>(weapons_.size()); }

  private:
    float nextUnit();

    std::vector<plat::Template> weapons_;
    uint32_t state_ = 12345;
    int thrown_ = 0;
};

}  // namespace bench
