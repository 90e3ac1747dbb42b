#pragma once
// Counts a label's number up from 0 each time the label is switched on: whatever number the label
// was given (after an optional prefix such as "+") is reached over `duration` seconds of real time.
#include <string>

#include "platform/core/Script.h"

namespace plat {

class CountUpText : public Script {
public:
    std::string prefix = "+";
    float duration = 0.8f;

    void onEnable() override;
    void update() override;

private:
    long long target_ = 0;
    float age_ = 0;
    bool pending_ = false, counting_ = false;
};

}  // namespace plat
