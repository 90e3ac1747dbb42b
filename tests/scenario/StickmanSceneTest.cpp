// The real stickman scene, played in-process through the input path of the keyboard and the
// on-screen keys: it stands, walks, falls against a wall and gets up, and its parts ignore one
// another through collider rebuilds.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/UiEvents.h"
#include "support/SceneHarness.h"
#include "support/SceneText.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Pose {
    float x, y, tilt;  // the torso's place and how far it leans from upright, degrees
};

Pose torso(SceneHarness& h) {
    auto* body = h.get<plat::RigidBody>("Stickman/Torso");
    const float a = std::remainder(body->rotation(), 360.0f);
    return {body->position().x, body->position().y, std::abs(a)};
}

// Standing: upright, and the torso at its standing height above the ground.
void expectStanding(SceneHarness& h, const char* when) {
    const Pose p = torso(h);
    EXPECT_LT(p.tilt, 5) << when;
    EXPECT_NEAR(p.y, 1.7f, 0.15f) << when;
}

void hold(SceneHarness& h, const char* key, double seconds) {
    plat::Input::pushKey(key, true);
    h.runFor(seconds, kFrame);
    plat::Input::pushKey(key, false);
}

TEST(StickmanScene, StandsThenWalksRightForTwoSecondsAndStaysStanding) {
    SceneHarness h(sceneText("stickman.json"));
    ASSERT_TRUE(h.loaded()) << h.error();
    h.runFor(1.0, kFrame);
    expectStanding(h, "at rest");
    const float x0 = torso(h).x;
    hold(h, "right", 2.0);
    const float walked = torso(h).x - x0;
    EXPECT_GT(walked, 1.0f);
    expectStanding(h, "after walking");
    h.runFor(1.0, kFrame);
    expectStanding(h, "a second later");
}

// Screen pixels (top-left origin) of a world point: the scene's camera shows 72 px per unit around
// (0, 3.4).
float screenX(float x) { return 640 + x * 72; }
float screenY(float y) { return 360 - (y - 3.4f) * 72; }

// The player grabs a crate with the drag tool, lifts it and flings it at the stickman.
void throwCrateAt(SceneHarness& h, plat::Vec2 crate, plat::Vec2 target) {
    // The drag tool's cursor follows the pointer; it is over the crate before the press.
    plat::Input::pushPointerMove(screenX(crate.x), screenY(crate.y));
    h.frames(20, kFrame);
    SceneHarness::press(screenX(crate.x), screenY(crate.y));
    h.frame(kFrame);
    const plat::Vec2 lift(crate.x, target.y + 1.0f);
    for (int i = 1; i <= 20; ++i) {
        const plat::Vec2 p = crate + (lift - crate) * (static_cast<float>(i) / 20);
        plat::Input::pushPointerMove(screenX(p.x), screenY(p.y));
        h.frame(kFrame);
    }
    for (int i = 1; i <= 6; ++i) {
        const plat::Vec2 p = lift + (target - lift) * (static_cast<float>(i) / 6);
        plat::Input::pushPointerMove(screenX(p.x), screenY(p.y));
        h.frame(kFrame);
        auto cp = h.object("Crate0")->transform().position(); printf("throw crate %.2f %.2f\n", cp.x, cp.y);
    }
    SceneHarness::release(screenX(target.x), screenY(target.y));
    h.frame(kFrame);
}

TEST(StickmanScene, HitByAThrownCrateItFallsAndGetsUpAgain) {
    SceneHarness h(sceneText("stickman.json"));
    ASSERT_TRUE(h.loaded()) << h.error();
    h.runFor(1.0, kFrame);
    const plat::Vec3 crate = h.object("Crate0")->transform().position();
    const Pose before = torso(h);
    throwCrateAt(h, {crate.x, crate.y}, {before.x, before.y + 0.3f});
    float mostTilt = 0, lowest = before.y;
    for (int i = 0; i < 60; ++i) {
        h.frame(kFrame);
        mostTilt = std::max(mostTilt, torso(h).tilt);
        lowest = std::min(lowest, torso(h).y);
    }
    EXPECT_TRUE(plat::Log::contains("Stop Work"));
    EXPECT_GT(mostTilt, 30) << "the crate knocked it over";
    EXPECT_LT(lowest, before.y - 0.4f) << "and it went down";
    h.runFor(3.0, kFrame);
    EXPECT_TRUE(plat::Log::contains("Proceed work"));
    expectStanding(h, "three seconds later");
}

TEST(StickmanScene, TheOnScreenKeysWalkBothWaysAndJumpUnderAFinger) {
    SceneHarness h(sceneText("stickman.json"));
    ASSERT_TRUE(h.loaded()) << h.error();
    h.runFor(1.0, kFrame);
    // The keys sit in the bottom corners, clear of the bodies the drag tool could grab there.
    struct Key {
        const char* name;
        float x, y;  // screen pixels, top-left origin
    };
    const Key right{"RightKey", 240, 620}, left{"LeftKey", 100, 620}, jump{"JumpKey", 1180, 620};
    float x = torso(h).x;
    for (const Key& k : {right, left}) {
        plat::Input::pushFinger(1, 0, k.x, k.y);
        h.runFor(1.5, kFrame);
        plat::Input::pushFinger(1, 2, k.x, k.y);
        h.runFor(1.0, kFrame);
        const float moved = torso(h).x - x;
        EXPECT_GT(k.name == right.name ? moved : -moved, 0.5f) << k.name;
        x = torso(h).x;
        expectStanding(h, k.name);
    }
    SceneHarness::press(jump.x, jump.y);
    h.frames(3, kFrame);
    SceneHarness::release(jump.x, jump.y);
    float highest = 0;
    for (int i = 0; i < 40; ++i) {
        h.frame(kFrame);
        highest = std::max(highest, torso(h).y);
    }
    EXPECT_GT(highest, 2.2f) << "the jump key lifted it";
    h.runFor(2.0, kFrame);
    expectStanding(h, "after the jump");
}

TEST(StickmanScene, RestartLoadsTheStickmanAgainAndTheHomeButtonGoesToTheMenu) {
    SceneHarness h(R"({"objects": []})");
    std::string error;
    plat::Engine& engine = plat::Engine::instance();
    ASSERT_TRUE(engine.init(error)) << error;
    ASSERT_TRUE(engine.loadSceneNow(4, error)) << error;
    h.runFor(0.5, kFrame);
    plat::Input::pushKey("right", true);
    h.runFor(1.5, kFrame);
    plat::Input::pushKey("right", false);
    const float walkedTo = engine.scene()->find("Stickman/Torso")->transform().position().x;
    ASSERT_TRUE(plat::UiEvents::clickByName(*engine.scene(), "RestartButton"));
    h.frames(2, kFrame);
    EXPECT_EQ(engine.activeSceneIndex(), 4);
    EXPECT_NEAR(engine.scene()->find("Stickman/Torso")->transform().position().x, -2.0f, 0.05f)
        << "a fresh stickman, not the one that walked to " << walkedTo;
    ASSERT_TRUE(plat::UiEvents::clickByName(*engine.scene(), "MenuButton"));
    h.frames(2, kFrame);
    EXPECT_EQ(engine.activeSceneIndex(), 0);
}

}  // namespace
