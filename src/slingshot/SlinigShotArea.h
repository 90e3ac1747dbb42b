#pragma once
// The slingshot's touch area: the colliders on the layers of `_slingsShotAreaMask`.
#include <cstdint>

#include "platform/core/Script.h"

class SlinigShotArea : public plat::Script {
  public:
    int32_t _slingsShotAreaMask = 0;

    // Whether the pointer's world point lies inside the area.
    bool IsWithSliningInArea() const;
};
