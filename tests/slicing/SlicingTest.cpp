// The slicing game's rules on small scenes with the real stickman and bomb templates: the blade's
// speed rule, what a cut pays and scores, the end of the game, and the thrower's order of draws.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/SceneLoader.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/UiText.h"
#include "slicing/Blade.h"
#include "slicing/GameManager.h"
#include "slicing/SpawnerStckman.h"
#include "slicing/StickScript.h"
#include "support/SceneHarness.h"

namespace {

// Tests that step by this advance game time by 1/60 s a frame; at this step a pointer travel of d
// world units gives a blade speed of 3 * d * 60.
constexpr float kFrame = 1.0f / 60.0f;

// Screen pixels (top-left origin) of a world point: 72 px per unit around (0, 0).
float sx(float x) { return 640 + x * 72; }
// World y grows upward and screen y downward, hence the minus: y = 3 lands on pixel 144. The scale
// belongs to the scenes' camera, whose orthographicSize of 5 shows 10 units over 720 px; changing
// one without the other makes the swipes miss.
float sy(float y) { return 360 - y * 72; }

// Only what the speed rule needs: a camera to turn pixels into world points, and a blade with its
// body, trigger and trail. The minimum is written into the scene, so each value needs a scene of
// its own.
std::string bladeScene(float minSliceVelocity) {
    return R"({"objects": [
        {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5}]},
        {"name": "Blade", "tag": "Blade", "components": [{"type": "RigidBody", "bodyType": "kinematic"},
            {"type": "CircleCollider", "isTrigger": true, "radius": 0.3},
            {"type": "TrailRenderer"}, {"type": "Blade", "minSliceVelocity": )" +
           std::to_string(minSliceVelocity) + "}]}]}";
}

// Each case spends one frame on the press and one on the move, so the speed checked comes from a
// single known step and not from the jump to where the pointer went down.
TEST(Blade, ItsTriggerIsOnOnlyWhileThreeTimesItsDistancePerSecondExceedsTheMinimum) {
    struct Case {
        float pixels;  // pointer travel in one frame
        // Passed to the harness as the length of both frames and used as the divisor of the
        // expected speed.
        float dt;
        // The speed has to be strictly above this; the row that lands on exactly 60 pins that
        // down.
        float minimum;
        bool on;
    };
    // The last two rows repeat the travel of the third, 24 px, in a frame three times as long: 3 *
    // (1/3) / 0.05 = 20. Minimums of 19 and 21 enclose that, so a blade that ignored the frame's
    // length and reckoned 60 would fail the last row.
    const Case cases[] = {
        {0, kFrame, 0.01f, false},   // held still: speed 0
        {1, kFrame, 0.01f, true},    // 1/72 unit in 1/60 s: 2.5
        {24, kFrame, 60, false},     // 1/3 unit: exactly 60, not above it
        {25, kFrame, 60, true},      // 62.5
        {24, 0.05f, 19, true},       // a slow frame: 20
        {24, 0.05f, 21, false},
    };
    for (const Case& c : cases) {
        SceneHarness h(bladeScene(c.minimum));
        ASSERT_TRUE(h.loaded()) << h.error();
        auto* blade = h.get<Blade>("Blade");
        auto* trigger = h.get<plat::Collider>("Blade");
        SceneHarness::press(sx(0), sy(0));
        // This frame puts the blade under the pointer at the origin. Without it the next frame
        // would mix the press with the travel being measured.
        h.frame(c.dt);
        EXPECT_TRUE(blade->Slicing());
        EXPECT_FALSE(trigger->enabled()) << "the press itself does not move the blade";
        plat::Input::pushPointerMove(sx(0) + c.pixels, sy(0));
        h.frame(c.dt);
        const float distance = c.pixels / 72;
        EXPECT_NEAR(blade->f, 3 * distance / c.dt, 1e-3f) << c.pixels << " px";
        EXPECT_EQ(trigger->enabled(), c.on) << c.pixels << " px in " << c.dt << " s against " << c.minimum;
        // Direction is the step of this frame in world units, not a unit vector: 24 px gives
        // 0.333.
        EXPECT_NEAR(blade->Direction().x, distance, 1e-4f);
        EXPECT_NEAR(blade->transform().position().x, distance, 1e-4f);
    }
}

// Two full strokes check that nothing of the first leaks into the second; a third is broken off by
// disabling the component instead of releasing the pointer.
TEST(Blade, PressingStartsAFreshTrailAndReleasingOrSwitchingOffEndsTheStroke) {
    SceneHarness h(bladeScene(0.01f));
    ASSERT_TRUE(h.loaded()) << h.error();
    auto* blade = h.get<Blade>("Blade");
    auto* trail = h.get<plat::TrailRenderer>("Blade");
    auto* trigger = h.get<plat::Collider>("Blade");
    h.frame(kFrame);
    EXPECT_FALSE(trail->enabled()) << "idle: no trail";
    // The second stroke starts 5 units left of and 1 unit above the end of the first, so a trail
    // that was not cleared would draw a line across the screen.
    for (int stroke = 0; stroke < 2; ++stroke) {
        SceneHarness::press(sx(-3), sy(stroke));
        h.frame(kFrame);
        // One point is allowed because the place of the press may already be recorded; a second
        // could only be left over from the stroke before.
        EXPECT_LE(trail->points().size(), 1u) << "the new stroke does not join the last one";
        for (int i = 1; i <= 5; ++i) {
            // One unit per frame is a speed of 180, far above the 0.01 minimum, so the trigger
            // must be on after every move.
            plat::Input::pushPointerMove(sx(-3 + i), sy(stroke));
            h.frame(kFrame);
        }
        EXPECT_TRUE(trail->enabled());
        EXPECT_TRUE(trigger->enabled());
        EXPECT_GE(trail->points().size(), 5u);
        SceneHarness::release(sx(2), sy(stroke));
        h.frame(kFrame);
        EXPECT_FALSE(blade->Slicing());
        EXPECT_FALSE(trigger->enabled());
        EXPECT_FALSE(trail->enabled());
    }
    SceneHarness::press(sx(0), sy(0));
    h.frame(kFrame);
    // The pointer is still down and no frame runs before the checks, so disabling has to end the
    // stroke by itself instead of leaving it to the next update.
    blade->setEnabled(false);
    EXPECT_FALSE(blade->Slicing());
    EXPECT_FALSE(trail->enabled());
}

// The game's manager with its labels, and the blade; no thrower: the tests place what is cut.
std::string gameScene() {
    // The "scene ..." texts are markers: a label that still shows one was never written by the
    // manager. The end panel starts inactive with its three labels inside it, and the manager
    // finds everything by path, so renaming an object here means changing its reference too.
    return std::string(R"({"objects": [
        {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5}]},
        {"name": "Physics", "components": [{"type": "PhysicsSettings", "ignoreLayerPairs": [[10, 10]]}]},
        {"name": "Blade", "tag": "Blade", "components": [{"type": "RigidBody", "bodyType": "kinematic"},
            {"type": "CircleCollider", "isTrigger": true, "radius": 0.3},
            {"type": "TrailRenderer"}, {"type": "Blade"}]},
        {"name": "Game", "components": [{"type": "GameManager", "Dead_Panel": "Canvas/Dead", "blade": "Blade",
            "scoreText": "Canvas/Score", "highText": "Canvas/Best", "Score_End": "Canvas/Dead/Score",
            "HightScore_End": "Canvas/Dead/Best", "Money_T": "Canvas/Dead/Coins"}]},
        {"name": "Canvas", "components": [{"type": "RectTransform", "stretch": true, "size": [0, 0]}], "children": [
            {"name": "Score", "components": [{"type": "RectTransform"}, {"type": "UiText", "text": "scene score"}]},
            {"name": "Best", "components": [{"type": "RectTransform"}, {"type": "UiText", "text": "scene best"}]},
            {"name": "Dead", "active": false, "components": [{"type": "RectTransform"}], "children": [
                {"name": "Score", "components": [{"type": "RectTransform"}, {"type": "UiText", "text": "scene end score"}]},
                {"name": "Best", "components": [{"type": "RectTransform"}, {"type": "UiText", "text": "scene end best"}]},
                {"name": "Coins", "components": [{"type": "RectTransform"}, {"type": "UiText", "text": "scene coins"}]}]}]}]})");
}

// Loading is checked with EXPECT because gtest's ASSERT macros return without a value and so
// cannot be used in a function that returns one. After a failed load the test goes on with
// whatever the template holds.
plat::SceneObject* place(SceneHarness& h, const char* templateFile, plat::Vec2 at) {
    plat::Template t;
    std::string error;
    EXPECT_TRUE(plat::SceneLoader::loadTemplate(templateFile, t, error)) << error;
    return h.scene().spawn(t, {at.x, at.y, 0}, 0);
}

// One swipe from left to right along y, a third of a unit per frame.
void swipe(SceneHarness& h, float y, float fromX, float toX) {
    // The press gets a frame of its own, and the loop's first move goes to the same point, so the
    // stroke begins with the blade at rest.
    SceneHarness::press(sx(fromX), sy(y));
    h.frame(kFrame);
    // A step of 1/3 unit per frame is a speed of 60, and it is shorter than the blade's 0.6
    // diameter, so successive positions overlap and no target is stepped over.
    for (float x = fromX; x <= toX; x += 1.0f / 3) {
        plat::Input::pushPointerMove(sx(x), sy(y));
        h.frame(kFrame);
    }
    // Adding 1/3 repeatedly in float can end the loop just short of toX, so the release names the
    // end point itself.
    SceneHarness::release(sx(toX), sy(y));
    h.frame(kFrame);
}

std::string label(SceneHarness& h, const std::string& path) { return h.get<plat::UiText>(path)->text; }

// A running slicing game over a prepared save. The tests expect exact coin totals, such as 7 in
// each of four cases, so every Game must begin with no coins in the store.
struct Game {
    SceneHarness h;
    explicit Game(int lang, float previousBest) : h(gameScene()) {
        plat::SaveStore::shared().setInt("LangNum", lang);
        // For 0 the key is not written at all, which stands for a player without a stored best.
        if (previousBest > 0) plat::SaveStore::shared().setFloat("hiscore", previousBest);
        h.scene().physics().setGravity({0, 0});  // what is placed stays where the swipe goes
        // The language and the previous best are in the store before this first frame runs;
        // setting them after it could leave the manager with the old values.
        h.frame(kFrame);
    }
    // Read from the store, not from the manager, so a passing check also shows that the coins were
    // saved.
    int money() const { return plat::SaveStore::shared().getInt("money"); }
    float best() const { return plat::SaveStore::shared().getFloat("hiscore"); }
};

// A row of seven is cut first and the bomb after it, which keeps the two kinds of payment apart:
// seven gold cuts score 21 and pay 7 coins, then the bomb pays 21 more, 28 in all.
TEST(GameManager, EachCutPaysOneCoinAndABombPaysTheScoreAgainWithTheEndPanelInRussianOrEnglish) {
    struct Case {
        const char* stickman;
        int points;
        // Of the two values used here, 0 expects the English labels and 1 the Russian ones.
        int lang;
        float previousBest;
        // The coins the bomb paid for the score, not the wallet: 21 in the gold rows, where the
        // save holds 28.
        const char* endCoins;
        const char* endScore;
        const char* endBest;  // the best as read when the bomb went off
    };
    // Previous bests of 0 and 3 are passed and replaced by the new score; 100 is above 21 and has
    // to survive both in the save and on the panel.
    const Case cases[] = {
        {"templates/slicing_stickman.json", 1, 0, 0, "Coins:7", "Score:7", "High score:7"},
        {"templates/slicing_stickman.json", 1, 1, 3, "Монеты:7", "Счет:7", "Рекорд:7"},
        {"templates/slicing_stickman_gold.json", 3, 0, 100, "Coins:21", "Score:21", "High score:100"},
        {"templates/slicing_stickman_gold.json", 3, 1, 0, "Монеты:21", "Счет:21", "Рекорд:21"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stickman) + " lang " + std::to_string(c.lang));
        Game g(c.lang, c.previousBest);
        ASSERT_TRUE(g.h.loaded()) << g.h.error();
        // Places them at x = -4.5, -3, ... 4.5, all within the swipe from -6 to 6.
        for (int i = 0; i < 7; ++i) place(g.h, c.stickman, {-4.5f + 1.5f * static_cast<float>(i), 0});
        // Three units above the row, out of reach of the first swipe, so the score is final before
        // the bomb is cut.
        place(g.h, "templates/slicing_bomb.json", {0, 3});
        g.h.frame(kFrame);
        swipe(g.h, 0, -6, 6);
        EXPECT_EQ(g.money(), 7) << "one coin per cut, whatever the points";
        EXPECT_EQ(GameManager::Instance->Score(), 7 * c.points);
        EXPECT_FLOAT_EQ(g.best(), std::max(c.previousBest, 7.0f * c.points)) << "the best is stored as soon as it is passed";
        EXPECT_EQ(label(g.h, "Canvas/Score"), (c.lang ? "Счет:" : "Score:") + std::to_string(7 * c.points));
        swipe(g.h, 3, -2, 2);
        EXPECT_FALSE(g.h.object("Canvas/Dead")->activeInHierarchy()) << "the fuse takes 0.6 s";
        // Together with the frames left of the swipe, 0.7 s is sure to outlast the fuse.
        g.h.runFor(0.7, kFrame);
        EXPECT_TRUE(g.h.object("Canvas/Dead")->activeInHierarchy());
        EXPECT_EQ(g.money(), 7 + 7 * c.points);
        EXPECT_EQ(label(g.h, "Canvas/Dead/Coins"), c.endCoins);
        EXPECT_EQ(label(g.h, "Canvas/Dead/Score"), c.endScore);
        EXPECT_EQ(label(g.h, "Canvas/Dead/Best"), c.endBest);
        EXPECT_TRUE(plat::Log::contains("Money" + std::to_string(7 * c.points)));
        EXPECT_FALSE(g.h.get<Blade>("Blade")->enabled()) << "the game has ended";
    }
}

// Language 2 has no labels of its own. Three cuts pay 3 coins and the bomb 3 more, which shows
// that the payments do not depend on the texts being written.
TEST(GameManager, InAnotherLanguageTheLabelsKeepTheSceneTextsButCoinsAndTheBestAreTheSame) {
    Game g(2, 0);
    ASSERT_TRUE(g.h.loaded()) << g.h.error();
    for (int i = 0; i < 3; ++i) place(g.h, "templates/slicing_stickman.json", {-3.0f + 1.5f * static_cast<float>(i), 0});
    place(g.h, "templates/slicing_bomb.json", {0, 3});
    g.h.frame(kFrame);
    swipe(g.h, 0, -5, 5);
    swipe(g.h, 3, -2, 2);
    g.h.runFor(0.7, kFrame);
    EXPECT_EQ(g.money(), 6);
    EXPECT_FLOAT_EQ(g.best(), 3);
    // Only the first entry spells out std::pair; the list takes its element type from it and the
    // braced entries convert to that.
    for (const auto& [path, text] : {std::pair{"Canvas/Score", "scene score"}, {"Canvas/Best", "scene best"},
                                     {"Canvas/Dead/Score", "scene end score"}, {"Canvas/Dead/Best", "scene end best"},
                                     {"Canvas/Dead/Coins", "scene coins"}})
        EXPECT_EQ(label(g.h, path), text);
}

// The Part pays the score again for every bomb whose fuse ends. A second bomb cut before the first
// one's fuse ran out (or one bomb the blade enters twice) would pay the final score twice for one
// game: that is a double payment, so only the first ends the game and pays.
TEST(GameManager, TwoBombsCutWithinTheFuseEndTheGameOnceAndPayTheScoreOnce) {
    Game g(0, 0);
    ASSERT_TRUE(g.h.loaded()) << g.h.error();
    for (int i = 0; i < 4; ++i) place(g.h, "templates/slicing_stickman.json", {-3.0f + 1.5f * static_cast<float>(i), 0});
    // The bombs are 2 units apart, which the swipe covers in 6 frames or 0.1 s, so the second is
    // cut while the first one's 0.6 s fuse still burns.
    place(g.h, "templates/slicing_bomb.json", {-1, 3});
    place(g.h, "templates/slicing_bomb.json", {1, 3});
    g.h.frame(kFrame);
    swipe(g.h, 0, -5, 5);
    swipe(g.h, 3, -3, 3);  // both bombs in one stroke, a few frames apart
    g.h.runFor(1.0, kFrame);
    // Four cuts and one payment of the score; a second payment would make it 12.
    EXPECT_EQ(g.money(), 4 + 4);
    EXPECT_TRUE(plat::Log::contains("the game has already ended: this bomb pays nothing"));
    // A new game pays its own end again.
    GameManager::Instance->NewGame();
    g.h.frame(kFrame);
    EXPECT_EQ(g.h.scene().findObjectsOfType<StickScript>().size(), 0u) << "the thrown objects are cleared";
    place(g.h, "templates/slicing_stickman.json", {0, 0});
    place(g.h, "templates/slicing_bomb.json", {0, 3});
    g.h.frame(kFrame);
    swipe(g.h, 0, -2, 2);
    swipe(g.h, 3, -2, 2);
    g.h.runFor(1.0, kFrame);
    // The 8 coins of the first game, one for the cut and one for the bomb. Had the score carried
    // over, the bomb would have paid 5 and the total would be 14.
    EXPECT_EQ(g.money(), 8 + 1 + 1);
}

// One stickman at the origin meets three things in turn: a foreign trigger, a diagonal swipe, and
// the same swipe backwards without lifting the pointer.
TEST(StickScript, TheBladeCutsItOnceIntoPiecesAlongTheSwipeAndNothingElseCutsIt) {
    Game g(0, 0);
    ASSERT_TRUE(g.h.loaded()) << g.h.error();
    plat::SceneObject* stickman = place(g.h, "templates/slicing_stickman.json", {0, 0});
    plat::SceneObject* whole = stickman->findChild("Whole");
    plat::SceneObject* sliced = stickman->findChild("Sliced");
    EXPECT_TRUE(whole->activeInHierarchy());
    EXPECT_FALSE(sliced->activeInHierarchy());
    // A trigger that is not the blade passes through it.
    plat::SceneObject* stranger = g.h.scene().createObject("Stranger");
    stranger->add<plat::CircleCollider>()->isTrigger = true;
    g.h.scene().activateNewObjects({stranger});
    // Right on top of the stickman, so the two overlap during the frames that follow.
    stranger->transform().setPosition({0, 0, 0});
    g.h.frames(3, kFrame);
    EXPECT_FALSE(sliced->activeInHierarchy());
    EXPECT_EQ(GameManager::Instance->Score(), 0);
    // A swipe going up and to the right at 45 degrees.
    SceneHarness::press(sx(-2), sy(-2));
    g.h.frame(kFrame);
    // Twelve steps of 1/3 on both axes lead from (-2, -2) to (2, 2) and cross the stickman at the
    // sixth. Each step is 0.47 long, a speed of about 85.
    for (int i = 1; i <= 12; ++i) {
        plat::Input::pushPointerMove(sx(-2 + i / 3.0f), sy(-2 + i / 3.0f));
        g.h.frame(kFrame);
    }
    EXPECT_FALSE(whole->activeInHierarchy());
    EXPECT_TRUE(sliced->activeInHierarchy());
    // std::remainder folds the angle into -180..180, so 405 or -315 degrees would also count as
    // 45.
    EXPECT_NEAR(std::remainder(sliced->transform().rotation(), 360.0f), 45, 0.5f);
    EXPECT_FALSE(stickman->getComponent<plat::Collider>()->enabled());
    EXPECT_TRUE(plat::Log::contains("Add_Force"));
    std::vector<plat::RigidBody*> pieces;
    sliced->getComponentsInChildren(pieces, false);
    // Fatal, because with no pieces the loop below would pass without checking anything.
    ASSERT_EQ(pieces.size(), 2u);
    // Gravity is zero in this game, so the speed can only come from the cut.
    for (plat::RigidBody* p : pieces) EXPECT_GT(p->velocity().length(), 0.1f) << "pushed apart by the swipe";
    // Back through it again: cut once.
    for (int i = 12; i >= 0; --i) {
        plat::Input::pushPointerMove(sx(-2 + i / 3.0f), sy(-2 + i / 3.0f));
        g.h.frame(kFrame);
    }
    EXPECT_EQ(GameManager::Instance->Score(), 1);
    EXPECT_EQ(plat::SaveStore::shared().getInt("money"), 1);
}

// A thrower over a 4 x 1 area; its draws are replayed here from the same seed, in the order the
// game draws them: template, bomb roll, x, y, tilt, force, one extra per part, pause.
std::string throwerScene(float bombChance, bool enabled = true) {
    // No manager, blade or camera is needed, since nothing is cut here. The area is centred on (0,
    // -4), so throws start between x = -2 and 2 and y = -4.5 and -3.5.
    return R"({"objects": [
        {"name": "Physics", "components": [{"type": "PhysicsSettings", "ignoreLayerPairs": [[10, 10]]}]},
        {"name": "Thrower", "position": [0, -4], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 1]},
            {"type": "SpawnerStckman", "enabled": )" +
           std::string(enabled ? "true" : "false") + R"(, "bombChance": )" + std::to_string(bombChance) + R"(,
             "fruitTemplates": ["templates/slicing_stickman.json", "templates/slicing_stickman_gold.json"],
             "bombTemplate": "templates/slicing_bomb.json"}]}]})";
}

// The draws are made twice from one seed: first here, to work out what each throw must look like,
// then by the thrower. A draw added, dropped or moved in the game shifts every later value and
// fails the test.
TEST(SpawnerStckman, ThrowsInTheOrderOfItsDrawsWithTheRightImpulsesAndPauses) {
    struct Case {
        float bombChance;
        int throws;
    };
    // A chance of 0.5 mixes both kinds, while 0 and 1 check the ends, where the roll must not
    // matter.
    for (const Case& c : {Case{0.5f, 6}, Case{0, 4}, Case{1, 3}}) {
        SCOPED_TRACE(c.bombChance);
        SceneHarness h(throwerScene(c.bombChance));
        ASSERT_TRUE(h.loaded()) << h.error();
        auto* thrower = h.get<SpawnerStckman>("Thrower");
        const plat::Bounds area = h.get<plat::Collider>("Thrower")->bounds();
        EXPECT_NEAR(area.size().x, 4, 0.05f);
        EXPECT_NEAR(area.size().y, 1, 0.05f);
        plat::Random::seed(7);
        struct Expected {
            bool bomb;
            int stickman;
            float x, y, tilt, force, pause;
            // Stays empty for a bomb, which draws no extras.
            std::vector<float> extras;
        };
        std::vector<Expected> expected;
        for (int i = 0; i < c.throws; ++i) {
            Expected e{};
            // Drawn even when the throw turns out to be a bomb; the value then goes unused, but
            // skipping the draw would shift all that follow.
            e.stickman = plat::Random::range(0, 2);
            e.bomb = plat::Random::value() < c.bombChance;
            e.x = plat::Random::range(area.min.x, area.max.x);
            e.y = plat::Random::range(area.min.y, area.max.y);
            e.tilt = plat::Random::range(-15.0f, 15.0f);
            e.force = plat::Random::range(18.0f, 22.0f);
            // Nine is the number of parts the stickman templates are expected to have; the size
            // check on Chaild below catches a template with another count.
            if (!e.bomb)
                for (int part = 0; part < 9; ++part) e.extras.push_back(plat::Random::range(2.0f, 5.3f));
            e.pause = plat::Random::range(0.25f, 1.0f);
            expected.push_back(e);
        }
        // Rewinds the generator, so the thrower's first draw is the same as the first one above.
        plat::Random::seed(7);
        // The thrower's lead-in of 2 s, as an absolute game time, so the clock has to start at 0
        // for each case.
        double due = 2.0;
        int bombs = 0;
        for (const Expected& e : expected) {
            // A throw shows as a change of this pointer. The object thrown before is still alive
            // then, as pauses last at most 1 s, so a new one cannot turn up at the same address.
            plat::SceneObject* before = thrower->fruit.get();
            const size_t logged = plat::Log::recentLines().size();
            while (thrower->fruit.get() == before) {
                // Also ends the loop: without it, a thrower that never throws would hang the test.
                ASSERT_LT(plat::Time::time(), due + 0.05) << "no throw by its time";
                h.frame(0.01f);
            }
            // A wait ends at the first frame at or after its time; the next one counts from there.
            EXPECT_GE(plat::Time::time(), due - 1e-6);
            // One frame of 0.01 s late at most, with a little room for rounding.
            EXPECT_LT(plat::Time::time(), due + 0.011);
            due = plat::Time::time();
            plat::SceneObject* o = thrower->fruit.get();
            EXPECT_EQ(o->name, e.bomb ? "Bomb" : e.stickman ? "GoldStickman" : "Stickman");
            EXPECT_NEAR(o->transform().position().x, e.x, 1e-4f);
            EXPECT_NEAR(o->transform().position().y, e.y, 1e-4f);
            EXPECT_NEAR(o->transform().rotation(), e.tilt, 1e-3f);
            // The launch follows the object's own tilt, so at a tilt of 0 the whole force goes
            // straight up.
            const plat::Vec2 up = plat::Vec2(0, 1).rotated(e.tilt);
            auto* body = o->getComponent<plat::RigidBody>();
            EXPECT_NEAR(body->velocity().x, up.x * e.force / body->mass, 1e-3f);
            EXPECT_NEAR(body->velocity().y, up.y * e.force / body->mass, 1e-3f);
            const auto lines = plat::Log::recentLines();
            // Counts only lines logged since this throw began; the min keeps the start inside the
            // list should it have become shorter meanwhile.
            const long pushes = std::count(lines.begin() + static_cast<long>(std::min(logged, lines.size())), lines.end(),
                                           std::string("AddForce_For_Chaild"));
            if (e.bomb) {
                ++bombs;
                EXPECT_EQ(pushes, 0) << "a bomb gets only the launch impulse";
            } else {
                auto* script = o->getComponent<StickScript>();
                // Fatal, because the loop below indexes Chaild by the number of expected extras.
                ASSERT_EQ(script->Chaild.size(), e.extras.size());
                for (size_t p = 0; p < e.extras.size(); ++p) {
                    plat::RigidBody* part = script->Chaild[p].get();
                    // A part gets the launch force plus its own extra along the same direction:
                    // force 20 and extra 3 give an upward speed of 23 / mass at no tilt.
                    EXPECT_NEAR(part->velocity().y, up.y * (e.force + e.extras[p]) / part->mass, 1e-3f) << "part " << p;
                }
                EXPECT_EQ(pushes, static_cast<long>(e.extras.size()));
            }
            due += e.pause;
        }
        if (c.bombChance == 0) EXPECT_EQ(bombs, 0);
        if (c.bombChance == 1) EXPECT_EQ(bombs, c.throws);
    }
}

// The thrower is switched off at 1.5 s, half a second before its first throw, and kept off well
// past the moment that throw was due.
TEST(SpawnerStckman, SwitchedOffDuringItsLeadInItThrowsNothingAndSwitchedOnItWaitsAgain) {
    SceneHarness h(throwerScene(0));
    ASSERT_TRUE(h.loaded()) << h.error();
    auto* thrower = h.get<SpawnerStckman>("Thrower");
    h.runFor(1.5, kFrame);
    thrower->setEnabled(false);
    h.runFor(3.0, kFrame);
    EXPECT_EQ(thrower->fruit.get(), nullptr);
    thrower->setEnabled(true);
    // Had the old wait merely been paused, its last 0.5 s would have run out here and something
    // would have been thrown.
    h.runFor(1.9, kFrame);
    EXPECT_EQ(thrower->fruit.get(), nullptr) << "a new 2 s lead-in";
    h.runFor(0.2, kFrame);
    EXPECT_NE(thrower->fruit.get(), nullptr);
    // What it throws goes after its lifetime, cut or not.
    plat::Ref<plat::SceneObject> first = thrower->fruit;
    // Checked through a reference of its own, since the thrower's fruit has moved on to later
    // throws by now. The object was up to about 0.1 s old already, so it must be gone by an age of
    // about 5.2 s.
    h.runFor(5.1, kFrame);
    EXPECT_EQ(first.get(), nullptr);
}

}  // namespace
