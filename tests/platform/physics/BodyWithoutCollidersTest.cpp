// A dynamic body whose colliders are all switched off still falls and takes impulses (Box2D alone
// would leave it at zero mass, frozen in place).
#include <gtest/gtest.h>

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "support/SceneHarness.h"

TEST(BodyWithoutColliders, KeepsItsMassFallsAndTakesImpulses) {
    SceneHarness h(R"({"objects": [{"name": "Part", "components": [{"type": "RigidBody", "mass": 2},
        {"type": "CircleCollider", "radius": 0.3}]}]})");
    ASSERT_TRUE(h.loaded()) << h.error();
    auto* body = h.get<plat::RigidBody>("Part");
    h.get<plat::CircleCollider>("Part")->setEnabled(false);
    body->addForce({4, 0}, plat::ForceMode::Impulse);
    h.frame(0.02f);
    EXPECT_NEAR(body->velocity().x, 2, 1e-4f) << "impulse 4 on 2 kg";
    EXPECT_LT(body->velocity().y, -0.1f) << "gravity still pulls";
}
