#pragma once
// The turn that keeps a ragdoll's bodies in pose (the stickman's muscles and balance, the slingshot
// targets' muscles): one step of a body towards a target angle, the short way round, at a rate per second.
namespace plat {
class RigidBody;

// The signed shortest turn from angle `from` to angle `to`, in degrees, in -180..180 (exactly 180
// turns +180). Angles may lie outside 0..360.
float shortestTurn(float from, float to);

// Commands `body` to turn by shortestTurn(its angle, target) times clamp01(rate x dt) within the
// next physics step; the body keeps colliding on the way.
void turnTowards(RigidBody& body, float target, float rate, float dt);

}  // namespace plat
