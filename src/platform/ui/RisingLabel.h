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

    // Seconds since the label appeared.
    float age() const { return age_; }
    // Shows the label fully again for a whole lifetime from now (its text was just changed); it
    // keeps rising from where it is.
    void renew();

    void start() override;
    void update() override;

private:
    float age_ = 0;
    float shownFrom_ = 0;  // the age its current lifetime started at
    float alpha_ = 1, outlineAlpha_ = 1;
};

}  // namespace plat
