#pragma once
// Ends its object a number of game seconds after it starts (a blood burst that has played out).
#include "platform/core/Script.h"

namespace plat {

class DestroyAfter : public Script {
public:
    float seconds = 1;
    void start() override;
};

}  // namespace plat
