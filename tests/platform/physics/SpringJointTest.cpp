// Spring joints pull a body back toward its anchor, can be switched off and on, and survive the
// destruction of the body they hold on to.
#include <gtest/gtest.h>

#include "platform/physics/RigidBody.h"
#include "platform/physics/SpringJoint.h"
#include "support/SceneHarness.h"

namespace {

// A ball 3 units from a kinematic anchor, free of gravity and lightly damped, is taken through the
// life of its joint: pulling, switched off, switched on again, and losing its partner. The steps
// share one scene and build on each other, so the velocity compared after switching off is
// whatever the swing left.
const char* kScene = R"({"objects": [
  {"name": "Anchor", "position": [0, 0], "components": [{"type": "RigidBody", "bodyType": "kinematic"}]},
  {"name": "Ball", "position": [3, 0], "components": [{"type": "RigidBody", "gravityScale": 0},
     {"type": "CircleCollider", "radius": 0.2},
     {"type": "SpringJoint", "connectedBody": "Anchor", "distance": 0, "frequency": 2, "dampingRatio": 0.1}]}
]})";

TEST(SpringJoint, PullsTheBodyThroughItsAnchorAndLetsGoWhenSwitchedOff) {
    SceneHarness h(kScene);
    ASSERT_TRUE(h.loaded()) << h.error();
    auto* spring = h.get<plat::SpringJoint>("Ball");
    auto* ball = h.get<plat::RigidBody>("Ball");
    EXPECT_TRUE(spring->isConnected());
    // The lowest x is kept over all 30 frames (0.6 seconds), because the ball may have swung back
    // by the last one.
    float minX = 3;
    for (int i = 0; i < 30; ++i) {
        h.frame(0.02f);
        minX = std::min(minX, ball->position().x);
    }
    EXPECT_LT(minX, -1) << "a spring of rest length 0 swings the ball past the anchor";

    spring->setEnabled(false);
    EXPECT_FALSE(spring->isConnected());
    const plat::Vec2 v = ball->velocity();
    h.frames(10, 0.02f);
    EXPECT_NEAR(ball->velocity().x, v.x, 1e-3f) << "switched off, nothing pulls";
    // Reconnected before the anchor is destroyed; otherwise the last check would find the joint
    // already off and prove nothing.
    spring->setEnabled(true);
    EXPECT_TRUE(spring->isConnected());

    h.scene().destroy(h.object("Anchor"));
    h.frame(0.02f);
    EXPECT_FALSE(spring->isConnected()) << "the joint went with its partner's body";
    // No check follows: these steps only have to run with the joint's partner gone.
    h.frames(3, 0.02f);
}

}  // namespace
