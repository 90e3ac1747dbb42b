// Walking and jumping: which legs are pushed, when, and how hard, read back from the legs' momentum.
#include <gtest/gtest.h>

#include "platform/physics/RigidBody.h"
#include "platform/render/Animator.h"
#include "stickman/Movement.h"
#include "support/SceneHarness.h"

namespace {

// Two free legs of 1 kg (no gravity, no ground, no joints, one above the other so they never meet),
// so every push shows as velocity: a
// force F held through one 0.02 s step adds F x 0.02 m/s.
const char* kLegs = R"({"objects": [
    {"name": "LegL", "position": [0, 0], "components": [{"type": "RigidBody", "gravityScale": 0, "mass": 1},
        {"type": "BoxCollider", "size": [0.3, 1]}]},
    {"name": "LegR", "position": [0, 3], "components": [{"type": "RigidBody", "gravityScale": 0, "mass": 1},
        {"type": "BoxCollider", "size": [0.3, 1]}]},
    {"name": "Stickman", "components": [{"type": "SpriteRenderer"},
        {"type": "Animator", "stateNames": ["idle", "WalkLeft", "WalkRight"], "loop": true},
        {"type": "Movement", "leftLeg": "LegL", "rightLeg": "LegR", "speed": 2, "jumpHeight": 2, "legWait": 0.25}]}]})";

constexpr float kFrame = 1.0f / 60.0f;
// One push of a walking frame: speed 2 x 1000 x the frame, held through one step.
constexpr float kWalkPush = 2 * 1000 * kFrame * 0.02f;

float vx(SceneHarness& h, const char* leg) { return h.get<plat::RigidBody>(leg)->velocity().x; }

TEST(Movement, WithNoInputItShowsIdleAndPushesNothing) {
    SceneHarness h(kLegs);
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frames(30, kFrame);
    EXPECT_EQ(h.get<plat::Animator>("Stickman")->currentState(), "idle");
    EXPECT_EQ(h.get<plat::RigidBody>("LegL")->velocity(), plat::Vec2(0, 0));
    EXPECT_EQ(h.get<plat::RigidBody>("LegR")->velocity(), plat::Vec2(0, 0));
}

TEST(Movement, EveryHeldFrameStartsAPairOfPushesTheSecondLegFollowingLegWaitLater) {
    struct Case {
        const char* key;
        const char* state;
        const char* first;
        const char* second;
        float sign;
    };
    const Case cases[] = {{"right", "WalkLeft", "LegL", "LegR", 1}, {"a", "WalkRight", "LegR", "LegL", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        SceneHarness h(kLegs);
        ASSERT_TRUE(h.loaded()) << h.error();
        h.frame(kFrame);
        plat::Input::pushKey(c.key, true);
        h.frames(30, kFrame);  // 30 frames held: 30 sequences
        plat::Input::pushKey(c.key, false);
        EXPECT_EQ(h.get<plat::Animator>("Stickman")->currentState(), c.state);
        h.frames(2, kFrame);  // the last frame's push goes through a step
        EXPECT_NEAR(c.sign * vx(h, c.first), 30 * kWalkPush, 0.01f);
        // Sequences started in the last 0.25 s have not pushed their second leg yet.
        const float second = c.sign * vx(h, c.second) / kWalkPush;
        EXPECT_GE(second, 14.5f);
        EXPECT_LE(second, 17.5f);
        h.runFor(0.3, kFrame);
        EXPECT_NEAR(c.sign * vx(h, c.second), 30 * kWalkPush, 0.01f) << "every sequence pushed its second leg";
        EXPECT_NEAR(c.sign * vx(h, c.first), 30 * kWalkPush, 0.01f) << "and no more first pushes once released";
        EXPECT_EQ(h.get<plat::Animator>("Stickman")->currentState(), "idle");
    }
}

TEST(Movement, SpacePushesBothLegsUpEachTimeItGoesDownEvenInMidAir) {
    SceneHarness h(kLegs);
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frame(kFrame);
    for (int press = 1; press <= 2; ++press) {
        plat::Input::pushKey("space", true);
        h.frames(3, kFrame);  // held: only the frame it went down pushes
        plat::Input::pushKey("space", false);
        h.frames(2, kFrame);
        for (const char* leg : {"LegL", "LegR"})
            EXPECT_NEAR(h.get<plat::RigidBody>(leg)->velocity().y, press * 2 * 1000 * 0.02f, 0.01f) << leg << " press " << press;
    }
}

TEST(Movement, WalkingWaitsInGameTimeSoAPausedGameHoldsTheSecondPush) {
    SceneHarness h(kLegs);
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frame(kFrame);
    plat::Input::pushKey("d", true);
    h.frame(kFrame);
    plat::Input::pushKey("d", false);
    h.frames(2, kFrame);
    plat::Time::setTimeScale(0);
    h.runFor(1.0, kFrame);
    plat::Time::setTimeScale(1);
    h.frames(1, kFrame);
    EXPECT_NEAR(vx(h, "LegR"), 0, 1e-4f) << "the paused second push waited";
    h.runFor(0.4, kFrame);
    EXPECT_GT(vx(h, "LegR"), 0);
}

}  // namespace
