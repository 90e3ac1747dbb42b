// The level-select screen's locks and stars, from the save store's progress keys, and the spring
// ball of its practice corner.
#include <gtest/gtest.h>

#include "platform/physics/RigidBody.h"
#include "platform/physics/SpringJoint.h"
#include "slingshot/Button_Select.h"
#include "slingshot/Mel.h"
#include "slingshot/selectManager.h"
#include "support/SceneHarness.h"

namespace {

// Builds the level-select scene for both lock tests: one button carrying the given id, with its
// number text, three stars and a lock, and four covers listed in order in BlockPanel. The lock
// starts inactive, so a case that expects it shown passes only if something turns it on during the
// frame.
std::string selectScene(int id) {
    const std::string p = "Canvas/B";
    return R"({"objects": [{"name": "Canvas", "components": [{"type": "RectTransform", "stretch": true, "size": [0, 0]}], "children": [
      {"name": "B", "components": [{"type": "RectTransform"}, {"type": "Button_Select", "id": )" + std::to_string(id) +
           R"(, "id_text": "Canvas/B/N", "GoldStars": ["Canvas/B/S0", "Canvas/B/S1", "Canvas/B/S2"], "BlackFon": "Canvas/B/Lock"}],
       "children": [{"name": "N", "components": [{"type": "RectTransform"}, {"type": "UiText"}]},
         {"name": "S0", "components": [{"type": "RectTransform"}]}, {"name": "S1", "components": [{"type": "RectTransform"}]},
         {"name": "S2", "components": [{"type": "RectTransform"}]},
         {"name": "Lock", "active": false, "components": [{"type": "RectTransform"}]}]},
      {"name": "C0"}, {"name": "C1"}, {"name": "C2"}, {"name": "C3"}]},
      {"name": "Progress", "components": [{"type": "selectManager", "BlockPanel": ["Canvas/C0", "Canvas/C1", "Canvas/C2", "Canvas/C3"]}]}]})";
}

// Each case runs in its own scene with its own id and keys. In a star key the first digit is the
// tier and the rest the level, so "Star_13" is tier 1 of level 3 and shows two stars. When several
// tiers are saved the highest counts, whatever order they were written in: "Star_23" with
// "Star_03" shows three.
TEST(Button_Select, OpensAfterThePreviousLevelAndShowsTheBestStarsReached) {
    struct Case {
        int id;
        std::vector<std::string> keys;
        bool locked;
        int stars;
    } cases[] = {
        {1, {}, false, 0},                                  // level 1 is always open
        {2, {}, true, 0},
        {4, {"SceneId3"}, false, 0},                        // winning 3 opens 4
        {3, {"SceneId3", "Star_13"}, false, 2},             // a won level stays open
        {3, {"Star_23", "Star_03", "SceneId3"}, false, 3},  // three stars once, one star later
        {5, {"Star_25"}, true, 0},                          // stars without the way in show nothing
        {0, {}, true, 0},                                   // level 0 asks "SceneId0" and "SceneId-1"
        {0, {"SceneId-1"}, false, 0},
    };
    for (const Case& c : cases) {
        SceneHarness h(selectScene(c.id));
        ASSERT_TRUE(h.loaded()) << h.error();
        // The keys must be in the store before the frame below, because the checks follow that
        // single frame.
        for (const std::string& k : c.keys) plat::SaveStore::shared().setString(k, "");
        h.frame();
        EXPECT_EQ(h.object("Canvas/B/Lock")->activeSelf(), c.locked) << c.id;
        int shown = 0;
        for (const char* s : {"Canvas/B/S0", "Canvas/B/S1", "Canvas/B/S2"}) shown += h.object(s)->activeSelf();
        EXPECT_EQ(shown, c.stars) << c.id;
        EXPECT_EQ(h.get<plat::UiText>("Canvas/B/N")->text, std::to_string(c.id));
    }
}

TEST(selectManager, ACoverComesOffWhenTheLevelBeforeItIsWon) {
    SceneHarness h(selectScene(1));
    plat::SaveStore::shared().setString("SceneId0", "");
    plat::SaveStore::shared().setString("SceneId2", "");
    plat::SaveStore::shared().setString("SceneId3", "");  // entry 4 would be past the list
    h.frame();
    // Key SceneIdN uncovers entry N+1: SceneId0 takes off C1 and SceneId2 takes off C3. C2 stays
    // because SceneId1 was not saved, and no key here reaches C0.
    const std::vector<bool> active{h.object("Canvas/C0")->activeSelf(), h.object("Canvas/C1")->activeSelf(),
                                   h.object("Canvas/C2")->activeSelf(), h.object("Canvas/C3")->activeSelf()};
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_EQ(active, (std::vector<bool>{true, false, true, false}));
}

// Ball, anchor and spawn point all sit at the origin, and the ball has no gravity, so after
// release its motion comes from the spring. The spare waits elsewhere, which makes its later move
// visible.
const char* kPractice = R"({"objects": [
  {"name": "Cam", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5}]},
  {"name": "Anchor", "components": [{"type": "RigidBody", "bodyType": "kinematic"}]},
  {"name": "Spawn", "position": [0, 0]},
  {"name": "Ball", "components": [{"type": "RigidBody", "gravityScale": 0}, {"type": "CircleCollider", "radius": 0.3},
     {"type": "SpringJoint", "connectedBody": "Anchor", "distance": 0, "frequency": 3},
     {"type": "Mel", "ShootRigid": "Anchor", "NextBird": "Spare", "BirdSpawnPos": "Spawn", "MaxDistance": 2}]},
  {"name": "Spare", "position": [-4, -3], "components": [{"type": "RigidBody", "bodyType": "kinematic"}]}]})";

TEST(Mel, IsDraggedWithinItsReachFlungByItsSpringThenReplaced) {
    SceneHarness h(kPractice);
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frame();
    auto* ball = h.get<plat::RigidBody>("Ball");
    // The centre of the screen is the world origin, so this press lands on the ball.
    SceneHarness::press(640, 360);
    h.frame();
    EXPECT_TRUE(h.get<Mel>("Ball")->isHeld());
    EXPECT_TRUE(ball->isKinematic());
    plat::Input::pushPointerMove(640 - 5 * 72, 360);  // five units left: held at two
    h.frame();
    EXPECT_NEAR(ball->transform().position().x, -2, 1e-4f);
    h.frame(0.02f);
    SceneHarness::release(640 - 5 * 72, 360);
    h.frame(0.02f);
    EXPECT_FALSE(ball->isKinematic());
    // With the release frame this makes 0.10 s since the release; the 0.04 s that follow take it
    // past the cut.
    h.runFor(0.08, 0.02f);
    EXPECT_TRUE(h.get<plat::SpringJoint>("Ball")->isConnected()) << "the spring pulls for a tenth of a second";
    h.runFor(0.04, 0.02f);
    EXPECT_FALSE(h.get<plat::SpringJoint>("Ball")->isConnected());
    // The script is already disabled here, yet the replacement and the removal checked below still
    // have to happen.
    EXPECT_FALSE(h.get<Mel>("Ball")->enabled());
    // From rest at -2, a 3 Hz spring needs about 0.083 s to bring the ball to the anchor, so by
    // the cut it is moving right.
    EXPECT_GT(ball->velocity().x, 1) << "flung toward the anchor and beyond";
    h.runFor(2.0, 0.02f);
    EXPECT_EQ(h.object("Spare")->transform().position(), plat::Vec3(0, 0, 0)) << "the next one is put in place";
    // This brings the time since release to about 5.14 s. The ball pointer taken at the start must
    // not be used after this.
    h.runFor(3.0, 0.02f);
    EXPECT_EQ(h.scene().find("Ball"), nullptr) << "gone 5 s after the shot";
}

}  // namespace
