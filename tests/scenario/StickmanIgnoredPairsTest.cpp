// The real stickman scene's ragdoll: every pair of its colliders is ignored at start and stays
// ignored through the collider rebuilds that play makes.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "support/SceneHarness.h"
#include "support/SceneText.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The stickman's colliders, after its IgnoreCollision has started.
std::vector<plat::Collider*> stickmanColliders(SceneHarness& h) {
    h.frames(2, kFrame);
    std::vector<plat::Collider*> colliders;
    h.object("Stickman")->getComponentsInChildren(colliders, false);
    return colliders;
}

// Asks the physics world's own contact filter about every pair; each pair that would collide is a
// failure naming it.
int collidingPairs(SceneHarness& h, const std::vector<plat::Collider*>& colliders) {
    b2ContactFilter* filter = h.scene().physics().world().GetContactManager().m_contactFilter;
    int colliding = 0;
    for (size_t i = 0; i < colliders.size(); ++i)
        for (size_t j = i + 1; j < colliders.size(); ++j) {
            EXPECT_FALSE(colliders[i]->fixtures().empty() || colliders[j]->fixtures().empty());
            for (b2Fixture* a : colliders[i]->fixtures())
                for (b2Fixture* b : colliders[j]->fixtures())
                    if (filter->ShouldCollide(a, b)) {
                        ++colliding;
                        ADD_FAILURE() << colliders[i]->gameObject()->name << " and " << colliders[j]->gameObject()->name
                                      << " collide";
                    }
        }
    return colliding;
}

TEST(StickmanScene, EveryPairOfItsElevenCollidersIsIgnoredAtStart) {
    SceneHarness h(sceneText("stickman.json"));
    ASSERT_TRUE(h.loaded()) << h.error();
    const auto colliders = stickmanColliders(h);
    ASSERT_EQ(colliders.size(), 11u) << "ten bones and the torso's trigger: 55 pairs";
    EXPECT_EQ(collidingPairs(h, colliders), 0);
}

TEST(StickmanScene, ItsIgnoredPairsSurviveTheColliderRebuildsOfPlay) {
    SceneHarness h(sceneText("stickman.json"));
    ASSERT_TRUE(h.loaded()) << h.error();
    const auto colliders = stickmanColliders(h);
    // Rebuilds of the kinds play makes: a collider switched off and on, a reshape, a part switched
    // off and on, a body made kinematic for a moment.
    auto* trigger = h.object("Stickman/Torso")->getComponents<plat::Collider>().back();
    trigger->setEnabled(false);
    trigger->setEnabled(true);
    h.get<plat::Collider>("Stickman/LowerLegL")->refresh();
    h.object("Stickman/Head")->setActive(false);
    h.object("Stickman/Head")->setActive(true);
    h.get<plat::RigidBody>("Stickman/UpperArmR")->setKinematic(true);
    h.get<plat::RigidBody>("Stickman/UpperArmR")->setKinematic(false);
    h.frames(2, kFrame);
    EXPECT_EQ(collidingPairs(h, colliders), 0);
}

}  // namespace
