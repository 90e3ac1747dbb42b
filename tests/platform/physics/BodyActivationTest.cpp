#include <gtest/gtest.h>

#include "platform/physics/RigidBody.h"
#include "support/SceneHarness.h"

namespace {

// A body under a parent that moves while the body is switched off (the hidden pieces of a cut object
// riding on the flying whole) starts where its transform says when it is switched on, also when the
// parent turns in the same frame.
TEST(RigidBody, ABodySwitchedOnStartsAtItsTransformEvenAfterItsParentMovedOrTurned) {
    SceneHarness h(R"({"objects": [
        {"name": "Carrier", "components": [{"type": "RigidBody", "gravityScale": 0}, {"type": "CircleCollider", "radius": 0.2}],
         "children": [{"name": "Piece", "active": false, "position": [1, 0], "components": [{"type": "RigidBody", "gravityScale": 0},
            {"type": "BoxCollider", "size": [0.2, 0.2]}]}]}]})");
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frame(0.02f);
    h.get<plat::RigidBody>("Carrier")->setVelocity({5, 0});
    h.frames(10, 0.02f);  // the carrier is now 1 m to the right
    plat::SceneObject* piece = h.object("Carrier/Piece");
    piece->setActive(true);
    h.object("Carrier")->transform().setRotation(90);  // and turned a quarter, in the same frame
    const plat::Vec2 carrier = h.get<plat::RigidBody>("Carrier")->position();
    h.frame(0.02f);
    const plat::Vec2 at = h.get<plat::RigidBody>("Carrier/Piece")->position();
    EXPECT_NEAR(at.x, carrier.x, 0.05f);
    EXPECT_NEAR(at.y, carrier.y + 1, 0.05f);
}

}  // namespace

namespace {

// A body with no collider (a ragdoll part that is only a picture) still has its mass: it falls, and
// a joint to another body does not pin that body in place.
TEST(RigidBody, ABodyWithoutCollidersHasItsMassAndMovesWithWhatItIsJoinedTo) {
    SceneHarness h(R"({"objects": [
        {"name": "Core", "components": [{"type": "RigidBody", "mass": 2, "gravityScale": 0}, {"type": "CircleCollider", "radius": 0.2}]},
        {"name": "Limb", "position": [0, -1], "components": [{"type": "RigidBody", "mass": 3, "gravityScale": 0},
            {"type": "HingeJoint", "connectedBody": "Core", "anchor": [0, 1]}]}]})");
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frame(0.02f);
    h.get<plat::RigidBody>("Core")->addForce({0, 10}, plat::ForceMode::Impulse);
    h.frames(10, 0.02f);
    // 10 N s over 2 + 3 kg: both move up together at 2 m/s.
    EXPECT_NEAR(h.get<plat::RigidBody>("Core")->velocity().y, 2, 0.05f);
    EXPECT_NEAR(h.get<plat::RigidBody>("Limb")->velocity().y, 2, 0.05f);
}

}  // namespace
