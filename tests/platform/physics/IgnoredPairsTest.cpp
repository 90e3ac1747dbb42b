// A pair told to ignore each other keeps ignoring through every rebuild of its colliders: switched
// off and on, the object switched off and on, a change of body kind, a reshape.
#include <gtest/gtest.h>

#include <functional>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "support/SceneHarness.h"

namespace {

// A box dropped from 2 m onto a floor: it rests on it at y = 0.5 unless the pair is ignored.
const char* kDrop = R"({"objects": [
    {"name": "Floor", "components": [{"type": "BoxCollider", "size": [10, 0.5]}]},
    {"name": "Box", "position": [0, 2], "components": [{"type": "RigidBody"}, {"type": "BoxCollider", "size": [0.5, 0.5]}]}]})";

struct Rebuild {
    const char* name;
    std::function<void(SceneHarness&)> apply;
};

void toggle(plat::Component* c) {
    c->setEnabled(false);
    c->setEnabled(true);
}

TEST(IgnoredPairs, APairKeepsIgnoringThroughEveryRebuildOfItsColliders) {
    const Rebuild rebuilds[] = {
        {"nothing rebuilt", [](SceneHarness&) {}},
        {"box collider off and on", [](SceneHarness& h) { toggle(h.get<plat::BoxCollider>("Box")); }},
        {"floor collider off and on", [](SceneHarness& h) { toggle(h.get<plat::BoxCollider>("Floor")); }},
        {"box object off and on",
         [](SceneHarness& h) {
             h.object("Box")->setActive(false);
             h.object("Box")->setActive(true);
         }},
        {"box kinematic and back",
         [](SceneHarness& h) {
             h.get<plat::RigidBody>("Box")->setKinematic(true);
             h.get<plat::RigidBody>("Box")->setKinematic(false);
         }},
        {"floor reshaped", [](SceneHarness& h) { h.get<plat::BoxCollider>("Floor")->refresh(); }},
    };
    for (const Rebuild& r : rebuilds) {
        SCOPED_TRACE(r.name);
        SceneHarness h(kDrop);
        ASSERT_TRUE(h.loaded()) << h.error();
        h.scene().physics().ignoreCollision(*h.get<plat::BoxCollider>("Floor"),
                                            *h.get<plat::BoxCollider>("Box"));
        h.frame();
        r.apply(h);
        h.runFor(1.5);
        EXPECT_LT(h.object("Box")->transform().position().y, -2.0f) << "fell through the floor";
    }
}

TEST(IgnoredPairs, APairToldToCollideAgainLandsAsBefore) {
    SceneHarness h(kDrop);
    ASSERT_TRUE(h.loaded()) << h.error();
    auto& floor = *h.get<plat::BoxCollider>("Floor");
    auto& box = *h.get<plat::BoxCollider>("Box");
    h.scene().physics().ignoreCollision(box, floor);
    h.scene().physics().ignoreCollision(floor, box, false);
    toggle(&box);
    h.runFor(1.5);
    EXPECT_NEAR(h.object("Box")->transform().position().y, 0.5f, 0.05f) << "rests on the floor";
}

}  // namespace
