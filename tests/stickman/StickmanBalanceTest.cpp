// The stickman's balance and muscles: the shortest-turn step on real bodies, switching balance off
// and on by triggers, the limp ragdoll, and its parts ignoring one another.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "stickman/Balance.h"
#include "platform/physics/ShortestTurn.h"
#include "stickman/StickmanController.h"
#include "stickman/Triger_Balance.h"
#include "support/SceneHarness.h"

namespace {

// One physics step per frame, so a turn commanded in a frame is done by the end of the next.
constexpr float kStep = 0.02f;

TEST(ShortestTurn, TurnsTheShortWayRoundForAnglesOutsideOneTurn) {
    struct Case {
        float from, to, turn;
    };
    const Case cases[] = {
        {350, 10, 20}, {10, 350, -20}, {725, 0, -5}, {0, 180, 180}, {180, 0, 180}, {0, 0, 0},
        {-10, 10, 20}, {0, 540, 180}, {-725, 0, 5}, {90, -90, 180}, {0, 181, -179}, {720, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(plat::shortestTurn(c.from, c.to), c.turn) << c.from << " to " << c.to;
}

// A free body (no gravity, nothing to touch) at `angle`, with a Balance or a one-muscle controller.
std::string turningBody(float angle, const std::string& script) {
    return R"({"objects": [{"name": "Bone", "rotation": )" + std::to_string(angle) +
           R"(, "components": [{"type": "RigidBody", "gravityScale": 0, "angularDamping": 0},
               {"type": "BoxCollider", "size": [0.3, 1]}, )" +
           script + "]}]}";
}

TEST(ShortestTurn, BalanceSetsTheBodyStraightAndAMuscleStepsByItsRateTimesTheFrame) {
    struct Case {
        const char* what;
        float from, target, after;  // the body's angle once the first command has been carried out
    };
    // Balance turns at 180/s: a 0.02 s frame takes the whole turn. The muscle's 25/s takes half. A
    // physics step turns a body at most a quarter turn, so the half turn shows as +90 after one.
    const Case cases[] = {
        {"balance", 350, 10, 370}, {"balance", 10, 350, -10}, {"balance", 725, 0, 720}, {"balance", 0, 180, 90},
        {"muscle", 350, 10, 360},  {"muscle", 10, 350, 0},    {"muscle", 725, 0, 722.5f}, {"muscle", 0, 180, 90},
    };
    for (const Case& c : cases) {
        const std::string target = std::to_string(c.target);
        const std::string script =
            std::string(c.what) == "balance"
                ? R"({"type": "Balance", "targetRotation": )" + target + "}"
                : R"({"type": "StickmanController", "muscles": [{"bone": "Bone", "restRotation": )" + target +
                      R"(, "force": 25}]})";
        SceneHarness h(turningBody(c.from, script));
        ASSERT_TRUE(h.loaded()) << h.error();
        h.frames(2, kStep);  // the first frame's command is carried out by the second frame's step
        EXPECT_NEAR(h.get<plat::RigidBody>("Bone")->rotation(), c.after, 0.05f) << c.what << " " << c.from << " to " << c.target;
    }
}

TEST(Balance, SwitchedOffTheBodyIsLeftToPhysicsAndSwitchedOnItSnapsBackAtTheNextFrame) {
    SceneHarness h(turningBody(0, R"({"type": "Balance", "targetRotation": 0})"));
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frames(2, kStep);
    auto* balance = h.get<Balance>("Bone");
    auto* body = h.get<plat::RigidBody>("Bone");
    balance->Stop_Work();
    EXPECT_TRUE(plat::Log::contains("Stop-Work_Balance"));
    h.frame(kStep);  // the last command's turn is spent
    body->setAngularVelocity(90);
    h.frames(25, kStep);  // half a second of free spin
    EXPECT_NEAR(body->rotation(), 45, 1);
    balance->Countinue_Work();
    EXPECT_TRUE(plat::Log::contains("Work_Balance"));
    h.frames(2, kStep);
    EXPECT_NEAR(body->rotation(), 0, 0.05f);
}

TEST(StickmanController, ADeadRagdollsMusclesDoNothing) {
    SceneHarness h(turningBody(40, R"({"type": "StickmanController", "dead": true,
        "muscles": [{"bone": "Bone", "restRotation": 0, "force": 60}]})"));
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frames(10, kStep);
    EXPECT_NEAR(h.get<plat::RigidBody>("Bone")->rotation(), 40, 0.01f);
    h.get<StickmanController>("Bone")->dead = false;
    h.frames(2, kStep);
    EXPECT_NEAR(h.get<plat::RigidBody>("Bone")->rotation(), 0, 0.05f);
}

TEST(StickmanController, AMuscleRecordThatIsNotAnObjectOrHasAStrayKeyIsRefusedWithItsPath) {
    struct Case {
        const char* muscle;
        const char* message;
    };
    const Case cases[] = {
        {R"(12)", "muscles/0"},
        {R"({"bone": "Bone", "strength": 3})", "muscles/0/strength"},
        {R"({"bone": "Nowhere"})", "no object at \"Nowhere\""},
        {R"({"bone": "Bone", "force": "strong"})", "muscles/0/force"},
    };
    for (const Case& c : cases) {
        SceneHarness h(turningBody(0, std::string(R"({"type": "StickmanController", "muscles": [)") + c.muscle + "]}"));
        EXPECT_FALSE(h.loaded()) << c.muscle;
        EXPECT_NE(h.error().find(c.message), std::string::npos) << h.error();
    }
}

// A torso balanced by Triger_Balance, a leg whose balance a Triger_Balance1 on the torso switches,
// and a kinematic block with the given tag that the test moves onto the torso and away again.
std::string triggerScene(const std::string& tag) {
    return R"({"objects": [
        {"name": "Torso", "components": [{"type": "RigidBody", "gravityScale": 0}, {"type": "BoxCollider", "size": [0.6, 1]},
            {"type": "BoxCollider", "isTrigger": true, "size": [0.8, 1.2]}, {"type": "Balance"}, {"type": "Triger_Balance"},
            {"type": "Triger_Balance1", "balance": "Leg"}]},
        {"name": "Leg", "position": [0, -3], "components": [{"type": "RigidBody", "gravityScale": 0},
            {"type": "BoxCollider", "size": [0.3, 1]}, {"type": "Balance"}]},
        {"name": "Block", "tag": ")" + tag + R"(", "position": [5, 0], "components": [{"type": "RigidBody", "bodyType": "kinematic"},
            {"type": "BoxCollider", "size": [0.5, 0.5]}]}]})";
}

TEST(Triger_Balance, AWallStopsBothBalancesTheCursorOnlyTheTorsosAndLeavingSwitchesThemOn) {
    struct Case {
        const char* tag;
        bool torsoStops, legStops;
    };
    const Case cases[] = {{"wall", true, true}, {"Cursor", true, false}, {"Player", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        SceneHarness h(triggerScene(c.tag));
        ASSERT_TRUE(h.loaded()) << h.error();
        h.frames(3, kStep);
        plat::SceneObject* block = h.object("Block");
        block->transform().setPosition({0.6f, 0, 0});
        h.frames(3, kStep);
        EXPECT_EQ(h.get<Balance>("Torso")->work, !c.torsoStops);
        EXPECT_EQ(h.get<Balance>("Leg")->work, !c.legStops);
        EXPECT_EQ(plat::Log::contains("Stop Work"), c.torsoStops);
        block->transform().setPosition({5, 0, 0});
        h.frames(3, kStep);
        EXPECT_TRUE(h.get<Balance>("Torso")->work);
        EXPECT_TRUE(h.get<Balance>("Leg")->work);
        EXPECT_EQ(plat::Log::contains("Proceed work"), c.torsoStops);
    }
}

TEST(Triger_Balance, TwoOverlappingWallsSwitchTheBalanceOnWhenTheFirstIsLeft) {
    std::string scene = triggerScene("wall");
    scene.insert(scene.rfind("]}"), R"(, {"name": "Wall2", "tag": "wall", "position": [0.6, 0.45], "components": [
        {"type": "BoxCollider", "size": [0.4, 0.4]}]})");
    SceneHarness h(scene);
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frames(3, kStep);
    h.object("Block")->transform().setPosition({0.6f, 0, 0});
    h.frames(3, kStep);
    EXPECT_FALSE(h.get<Balance>("Torso")->work);
    h.object("Block")->transform().setPosition({5, 0, 0});
    h.frames(3, kStep);
    EXPECT_TRUE(h.get<Balance>("Torso")->work) << "no counting: the second wall still touches, yet it balances";
}

}  // namespace
