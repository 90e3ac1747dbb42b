// Targets, breakables, shot icons and muscles.
#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/UiImage.h"
#include "slingshot/Baddie.h"
#include "slingshot/GameMagers.h"
#include "slingshot/IconHandler.h"
#include "slingshot/Pig.h"
#include "slingshot/Rigid_Controller.h"
#include "slingshot/SlingshotFixture.h"

namespace {

// Builds a contact by hand, so that a test can call onCollisionEnter with an exact speed and needs
// no physics. The velocity has one non-zero part, so its length is the given speed.
plat::Collision hitAt(float speed) {
    plat::Collision c;
    c.relativeVelocity = {0, -speed};
    return c;
}

TEST(Baddie, ContactsFasterThanTheThresholdAddUpAndExactlyZeroHealthDies) {
    SceneHarness h(slingshotFixture(R"(, "_maxHealth": 1)"));
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frame();
    auto* target = h.get<Baddie>("Target");
    EXPECT_EQ(target->_currentHealth, 1) << "health starts at the maximum";
    target->onCollisionEnter(hitAt(0.2f));
    EXPECT_EQ(target->_currentHealth, 1) << "a contact at exactly the threshold does nothing";
    // A contact takes its speed off the health: 1 - 0.5 = 0.5, then 0.5 - 0.5 = 0. Halves are
    // exact in binary, so the second hit lands on exactly 0 with no rounding left over.
    target->onCollisionEnter(hitAt(0.5f));
    EXPECT_FLOAT_EQ(target->_currentHealth, 0.5f);
    EXPECT_FALSE(target->isDead());
    target->onCollisionEnter(hitAt(0.5f));
    EXPECT_TRUE(target->isDead()) << "health of exactly 0 dies";
    // The target leaves the count of live ones at the moment it dies, while its object goes only
    // with the next frame.
    EXPECT_EQ(GameMagers::instance->liveTargetCount(), 0u);
    h.frame();
    EXPECT_EQ(h.scene().find("Target"), nullptr);
}

TEST(Baddie, ATargetHitByAFallingCrateDiesThroughRealContacts) {
    SceneHarness h(slingshotFixture());
    h.frame();
    auto* target = h.get<Baddie>("Target");
    EXPECT_EQ(target->_currentHealth, 3);
    plat::SceneObject* box = h.scene().createObject("Crate");
    box->transform().setPosition({6, 0, 0});
    // The body and the collider are added before the object is activated, so the crate enters the
    // scene complete.
    box->add<plat::RigidBody>();
    box->add<plat::BoxCollider>()->size = {0.9f, 0.9f};
    h.scene().activateNewObjects({box});
    // A fall of 1.7 m takes about 0.6 s, so 1.5 s leaves ample time for the contact. Its speed of
    // about 6 is well over the health of 3.
    h.runFor(1.5);
    EXPECT_EQ(h.scene().find("Target"), nullptr) << "a crate falling 1.7 m lands at about 6 m/s";
}

// The glass has no body and no collider, so the only contacts it gets are those the test hands it.
const char* kPigScene = R"({"objects": [{"name": "Glass", "components": [{"type": "Pig", "stamina": 3,
    "_breakParticle": "templates/shards_glass.json", "_breakClip": "sounds/glass_break.wav"}]}]})";

TEST(Pig, BreaksOnlyAboveItsStaminaOnceWithShardsAndASound) {
    SceneHarness h(kPigScene);
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frame();
    auto* glass = h.get<Pig>("Glass");
    // The request count is shared by the whole process, so the test compares it with its value
    // from before the hits.
    const long before = plat::Audio::requestsFor("sounds/glass_break.wav");
    glass->onCollisionEnter(hitAt(3));
    EXPECT_FALSE(glass->isBroken()) << "exactly the stamina holds";
    glass->onCollisionEnter(hitAt(3.5f));
    // This hit comes in the same frame as the breaking one, while the object still exists, and
    // must not play the sound or break it again.
    glass->onCollisionEnter(hitAt(9));
    EXPECT_TRUE(glass->isBroken());
    EXPECT_EQ(plat::Audio::requestsFor("sounds/glass_break.wav") - before, 1);
    h.frame();
    EXPECT_EQ(h.scene().find("Glass"), nullptr);
    EXPECT_NE(h.scene().find("Shards_glass"), nullptr);
}

TEST(IconHandler, OnlyShotNumbersOfAnIconColourOne) {
    SceneHarness h(slingshotFixture());
    h.frame();
    auto* icons = h.get<IconHandler>("Canvas/Shots");
    const plat::Color fresh{1, 1, 1, 1};
    // Shot numbers start at 1 and there are three icons, so 0, -1 and 4 all fall just outside and
    // must be ignored.
    for (int n : {0, -1, 4}) icons->UseShot(n);
    for (const char* p : {"Canvas/Shots/I0", "Canvas/Shots/I1", "Canvas/Shots/I2"}) EXPECT_EQ(h.get<plat::UiImage>(p)->color, fresh);
    // Shot 2 belongs to the icon at index 1, and the one before it stays as it was.
    icons->UseShot(2);
    EXPECT_EQ(h.get<plat::UiImage>("Canvas/Shots/I1")->color, icons->_usedColor);
    EXPECT_EQ(h.get<plat::UiImage>("Canvas/Shots/I0")->color, fresh);
}

TEST(Rigid_Controller, MusclesTurnTheShortWayByTheirShareOfTheAngle) {
    SceneHarness h(R"({"objects": [
      {"name": "A", "rotation": 10, "components": [{"type": "RigidBody", "gravityScale": 0}]},
      {"name": "B", "rotation": 10, "components": [{"type": "RigidBody", "gravityScale": 0}]},
      {"name": "C", "rotation": 40, "components": [{"type": "RigidBody", "gravityScale": 0}]},
      {"name": "Ctl", "components": [{"type": "Rigid_Controller", "muscle": [
         {"bone": "A", "RestRotation": 350, "force": 100}, {"bone": "B", "RestRotation": 90, "force": 0},
         {"bone": "C", "RestRotation": 0, "force": 30}]}]}]})");
    ASSERT_TRUE(h.loaded()) << h.error();
    // The share is force x 0.02, at most 1. A gets 100 x 0.02 = 2, cut to 1, and turns the full
    // -20 from 10 to -10. C gets 0.6 of its 40 degrees, which is 24, and stops at 16.
    h.frame(0.02f);
    h.frame(0.02f);
    // A move asked for in a frame is made by the next physics step: two frames show the first move.
    EXPECT_NEAR(h.object("A")->transform().rotation(), -10, 0.05) << "force x dt of 1 or more: all the way, through 0";
    EXPECT_NEAR(h.object("B")->transform().rotation(), 10, 0.01) << "force 0 holds the body where it is";
    EXPECT_NEAR(h.object("C")->transform().rotation(), 40 * 0.4f, 0.05) << "60% of what is left";
}

}  // namespace
