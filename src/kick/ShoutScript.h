#pragma once
// A gun that fires one self-moving bullet per shot.
#include "kick/GunBase.h"

class ShoutScript : public GunBase {
public:
    void update() override;
};
