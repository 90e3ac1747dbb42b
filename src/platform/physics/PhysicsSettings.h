#pragma once
// Scene-wide physics settings: which layers pass through each other (for example the parts of a
// ragdoll, which overlap at their joints).
#include <vector>

#include "platform/core/Component.h"

namespace plat {

class PhysicsSettings : public Component {
public:
    std::vector<std::vector<int32_t>> ignoreLayerPairs;

    void onAttach() override;
};

}  // namespace plat
