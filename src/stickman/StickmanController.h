#pragma once
// Keeps every limb of the stickman in its pose: each frame every muscle turns its bone towards its
// rest angle, so limbs hold their shape but still swing when hit. While `dead`, the ragdoll is limp.
#include <vector>

#include "platform/core/Script.h"
#include "stickman/_Muscle.h"

class StickmanController : public plat::Script {
public:
    std::vector<_Muscle> muscles;
    bool dead = false;

    void update() override;
};
