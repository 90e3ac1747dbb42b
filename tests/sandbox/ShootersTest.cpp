// Guns, bullets, enemies and the keyboard character's jump.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "sandbox/Enemy.h"
#include "sandbox/Pl.h"
#include "support/SceneHarness.h"

namespace {

// Counts exact name matches; each comparison adds 0 or 1. A copy that keeps its source's name is
// counted along with the source.
int countNamed(plat::Scene& scene, const std::string& name) {
    int n = 0;
    scene.forEachObject([&](plat::SceneObject& o) { n += o.name == name; });
    return n;
}

// The pairs fly at heights 0 and 3, so neither bullet meets the other's target. At speed 5, half a
// second is worth 2.5 units, well past the targets at x 1. One hit takes 3 health to 1; a second
// from the same bullet would have taken it below 0.
TEST(Bullets, DamageTaggedEnemiesOnlyAndEnemiesGoAtZero) {
    // Two bullets fly right: one into an untagged wall, one into an enemy with 3 health.
    SceneHarness h(R"({"objects": [
        {"name": "B1", "position": [0, 0], "components": [{"type": "bullit", "speed": 5, "distance": 0.3, "damage": 2}]},
        {"name": "Wall", "position": [1, 0], "components": [{"type": "BoxCollider", "size": [0.2, 1]}]},
        {"name": "B2", "position": [0, 3], "components": [{"type": "bullit", "speed": 5, "distance": 0.3, "damage": 2}]},
        {"name": "Foe", "tag": "Enemy", "position": [1, 3], "components": [{"type": "BoxCollider", "size": [0.2, 1]},
            {"type": "Enemy", "health": 3}]}]})");
    ASSERT_TRUE(h.loaded()) << h.error();
    h.runFor(0.5);
    EXPECT_EQ(countNamed(h.scene(), "B1"), 0) << "ends at the wall";
    EXPECT_EQ(countNamed(h.scene(), "B2"), 0);
    EXPECT_EQ(h.get<Enemy>("Foe")->health, 1) << "health 1 keeps it";
    h.get<Enemy>("Foe")->TakeDamage(1);
    h.frame();
    EXPECT_EQ(h.scene().find("Foe"), nullptr) << "0 removes it at the end of its frame";
}

// The bullet has no components, so its copies stay where they are put and the count is the shots
// so far plus the original.
TEST(Guns, ShoutFiresAtOnceOnTheSecondButtonThenEveryPauseWhileHeld) {
    SceneHarness h(R"({"objects": [
        {"name": "Bullet", "position": [50, 50], "components": []},
        {"name": "Gun", "components": [{"type": "Shout", "bullet": "Bullet", "startTimeBtwShots": 0.5}]}]})");
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frames(5);
    EXPECT_EQ(countNamed(h.scene(), "Bullet"), 1) << "not while the button is up";
    plat::Input::pushKey(plat::Input::kMouseButton1, true);
    h.frame();
    EXPECT_EQ(countNamed(h.scene(), "Bullet"), 2);
    // The extra 0.05 s leaves room for frame rounding, and the next shot would be due only at 1.5
    // s.
    h.runFor(1.05);
    EXPECT_EQ(countNamed(h.scene(), "Bullet"), 4) << "again at 0.5 s and 1.0 s";
    plat::Input::pushKey(plat::Input::kMouseButton1, false);
    // Long enough for two more shots if the gun went on firing after the release.
    h.runFor(1.0);
    EXPECT_EQ(countNamed(h.scene(), "Bullet"), 4);
}

// The bot starts with its feet at y 0.5, level with the top of the ground, so the first half
// second lets it settle.
TEST(Pl, JumpsOnlyFromTheGround) {
    SceneHarness h(R"({"objects": [
        {"name": "Ground", "layer": 3, "components": [{"type": "BoxCollider", "size": [10, 1]}]},
        {"name": "Bot", "position": [0, 1.0], "components": [{"type": "RigidBody", "fixedRotation": true},
            {"type": "BoxCollider", "size": [0.5, 1]},
            {"type": "Pl", "rb": "Bot", "jumpForce": 20000, "playerPos": "Bot/Feet", "positionRadius": 0.1, "ground": 8}],
         "children": [{"name": "Feet", "position": [0, -0.5]}]}]})");
    ASSERT_TRUE(h.loaded()) << h.error();
    h.runFor(0.5);
    ASSERT_TRUE(h.get<Pl>("Bot")->onGround());
    plat::Input::pushKey("space", true);
    h.frame();
    // Space has to go up here, so that the press in the air is a new one.
    plat::Input::pushKey("space", false);
    EXPECT_TRUE(plat::Log::contains("Jum"));
    h.runFor(0.2);
    ASSERT_FALSE(h.get<Pl>("Bot")->onGround());
    const float vy = h.get<plat::RigidBody>("Bot")->velocity().y;
    // Without this the first jump's line would still be in the log and the check below would find
    // it.
    plat::Log::clearRecent();
    plat::Input::pushKey("space", true);
    h.frame();
    EXPECT_FALSE(plat::Log::contains("Jum")) << "in the air Space does nothing";
    // Gravity can only lower the speed, so a rise would mean a second jump; 0.01 allows for
    // rounding.
    EXPECT_LT(h.get<plat::RigidBody>("Bot")->velocity().y, vy + 0.01f);
}

}  // namespace
