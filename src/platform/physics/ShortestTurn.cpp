/*
 * Wraps an angle difference into half a turn and hands the body an absolute angle to reach.
 */
#include "platform/physics/ShortestTurn.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/RigidBody.h"

namespace plat {

float shortestTurn(float from, float to) {
    const float diff = to - from;
    // From 350 to 10, diff is -340 and this gives 20.
    float d = std::clamp(diff - std::floor(diff / 360.0f) * 360.0f, 0.0f, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

void turnTowards(RigidBody& body, float target, float rate, float dt) {
    const float a = body.rotation();
    const float t = std::clamp(rate * dt, 0.0f, 1.0f);
    body.moveRotation(a + shortestTurn(a, target) * t);
}

}  // namespace plat
