#pragma once
// Keeps chosen bodies turned toward their rest angles, each frame, in the order listed.
#include <vector>

#include "platform/core/Script.h"
#include "slingshot/Muscle.h"

class Rigid_Controller : public plat::Script {
  public:
    std::vector<Muscle> muscle;

    void update() override;
};
