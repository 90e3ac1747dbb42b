#pragma once
// Copies of a template made while the scene loads, waiting in its spawn pool: a round that throws
// many of them takes these instead of building copies in the middle of play.
#include "platform/core/Script.h"
#include "platform/core/Template.h"

namespace plat {

class SpawnStock : public Script {
public:
    Template spawns;
    int copies = 0;
    void awake() override;
};

}  // namespace plat
