#pragma once
// Fades an object's sprite out: after `delay` seconds of game time its alpha falls linearly from
// whatever it is then to 0 over `duration`. Splats that are destroyed after a few seconds carry it
// so that they melt away instead of blinking out.
#include "platform/core/Script.h"

namespace plat {

class SpriteFade : public Script {
public:
    float delay = 2;
    float duration = 1;

    void start() override;
    void update() override;

private:
    float elapsed_ = 0;
    float startAlpha_ = -1;  // read when the fade begins
};

}  // namespace plat
