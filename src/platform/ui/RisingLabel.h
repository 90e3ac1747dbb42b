#pragma once
// A short-lived interface label that floats up and fades out, then ends its object: "+5" over a
// hit, and the like. It moves its element by `rise` canvas pixels per second of real time.
#include "platform/core/Script.h"

namespace plat {

class RisingLabel : public Script {
public:
    float rise = 90;        // pixels per second
    float lifetime = 0.9f;  // seconds until it is gone
    float holdShare = 0.4f;  // share of the lifetime spent fully opaque before the fade

    void start() override;
    void update() override;

private:
    float age_ = 0;
    float alpha_ = 1, outlineAlpha_ = 1;
};

}  // namespace plat
