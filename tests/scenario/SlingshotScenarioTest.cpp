// The slingshot levels played as a player plays them: pointer presses, drags and releases on the
// real level scenes and the real level-select screen, checked in the save file they leave.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "platform/audio/Audio.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/UiText.h"
#include "scenario/SlingshotRun.h"
#include "slingshot/AngryBird.h"
#include "slingshot/Button_Select.h"
#include "slingshot/SlyingShootHandler.h"
#include "support/SaveFile.h"
#include "support/SceneHarness.h"

namespace {

using namespace slingshot;

// Reads the whole file in one go. A file that cannot be opened gives an empty string, not an error
// here, so the tests assert h.loaded() right after building the harness from it.
std::string readAsset(const std::string& relative) {
    std::ifstream in(std::string(RAGROOM_SOURCE_ASSETS) + "/" + relative);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The money paid for winning the level, taken from the scene file itself so the tests follow any
// change to it. Entry stars - 1 belongs to a win with that many stars; the list is empty if
// "Level" has no GameMagers component. The scene must hold an object named "Level", since the
// lookup is dereferenced unchecked.
std::vector<long long> rewards(int level) {
    std::vector<long long> out;
    const nlohmann::json scene = levelJson(level);
    for (const auto& c : (*findNamed(scene, "Level"))["components"])
        if (c["type"] == "GameMagers") out = c["Reward"].get<std::vector<long long>>();
    return out;
}

// The match must begin the line, and " loaded" closes the number: asking for scene 1 does not
// match "scene 12 loaded". What follows, such as the scene's path, is ignored.
bool loaded(const std::vector<std::string>& log, int scene) {
    const std::string prefix = "scene " + std::to_string(scene) + " loaded";
    for (const auto& line : log)
        if (line.rfind(prefix, 0) == 0) return true;
    return false;
}

TEST(SlingshotLevel, APullAndReleaseLaunchesWithTenTimesThePullAndTheViewFollows) {
    SceneHarness h(readAsset("scenes/level_01.json"));
    ASSERT_TRUE(h.loaded()) << h.error();
    auto* sling = h.get<SlyingShootHandler>("Slingshot");
    // The bird needs time to get onto the sling; a press before that would have nothing to pull.
    h.runFor(0.6);
    ASSERT_TRUE(sling->birdOnSlingshot());
    const Screen s = pouchOnScreen(1);
    SceneHarness::press(static_cast<float>(s.x), static_cast<float>(s.y));
    h.frame();
    // Screen y grows downwards, so this drags the pouch 2.4 units left and 1.2 units down. The
    // expected direction runs the other way, from the pointer back to the pouch: (2.4, 1.2).
    const float ex = static_cast<float>(s.x - 2.4 * s.pixelsPerUnit), ey = static_cast<float>(s.y + 1.2 * s.pixelsPerUnit);
    plat::Input::pushPointerMove(ex, ey);
    h.frame();
    EXPECT_NEAR(sling->direction().x, 2.4f, 1e-3f);
    EXPECT_NEAR(sling->direction().y, 1.2f, 1e-3f);
    // Held from before the release, so the velocity checked below is that of the bird that was
    // shot.
    AngryBird* bird = sling->projectile();
    auto* body = bird->gameObject()->getComponent<plat::RigidBody>();
    SceneHarness::release(ex, ey);
    h.frame();
    h.frame(0.02f);
    EXPECT_NEAR(body->velocity().x, 24.0f / body->mass, 0.05f) << "impulse (5 + 5) x the pull";
    // Looser than the x check because gravity already acts on the vertical speed during the step.
    EXPECT_NEAR(body->velocity().y, 12.0f / body->mass, 0.45f);
    h.runFor(1.2);
    EXPECT_GT(h.object("Main Camera")->transform().position().x, 2.5f) << "the view follows the shot";
    EXPECT_GT(h.get<plat::LineRenderer>("Slingshot/Trail")->dotCentres().size(), 10u) << "the dotted trail";
}

TEST(SlingshotLevel, EveryPullLaunchHitBreakAndDeathIsHeard) {
    // Level 3's winning shot, fed through the same input path as the program's replays.
    SceneHarness h(readAsset("scenes/level_03.json"));
    ASSERT_TRUE(h.loaded()) << h.error();
    const char* clips[] = {"sounds/stretch.wav", "sounds/launch_1.wav", "sounds/launch_2.wav", "sounds/hit.wav",
                           "sounds/glass_break.wav", "sounds/pop.wav", "sounds/win.wav"};
    // The request counts belong to the process, not to this harness, so earlier tests may have
    // raised them. Only the difference from this baseline is judged.
    std::map<std::string, long> before;
    for (const char* c : clips) before[c] = plat::Audio::requestsFor(c);
    std::vector<nlohmann::json> events;
    for (const std::string& line : replayLines(3)) events.push_back(nlohmann::json::parse(line));
    size_t next = 0;
    for (int frame = 0; frame < 60 * 6; ++frame) {
        // Feeds every event that has come due before the frame runs, so several may land in one
        // frame. The index carries over between frames, which relies on the replay being sorted by
        // time.
        for (; next < events.size() && events[next]["t"].get<double>() <= plat::Time::realtimeSinceStartup(); ++next) {
            const auto& e = events[next];
            const float x = e["x"], y = e["y"];
            if (e["pointer"] == "down") SceneHarness::press(x, y);
            else if (e["pointer"] == "up") SceneHarness::release(x, y);
            else plat::Input::pushPointerMove(x, y);
        }
        h.frame();
    }
    // Works only for clips listed above: any other name would get a baseline of zero from the map
    // and count the requests of earlier tests too.
    auto heard = [&](const char* c) { return plat::Audio::requestsFor(c) - before[c]; };
    EXPECT_EQ(heard("sounds/stretch.wav"), 1) << "the pull";
    // Either launch clip may play, but the sum allows just one of them, once.
    EXPECT_EQ(heard("sounds/launch_1.wav") + heard("sounds/launch_2.wav"), 1) << "the launch";
    EXPECT_EQ(heard("sounds/hit.wav"), 1) << "the first impact";
    EXPECT_GE(heard("sounds/glass_break.wav"), 1) << "the hut's glass";
    EXPECT_EQ(heard("sounds/pop.wav"), 1) << "the target";
    EXPECT_EQ(heard("sounds/win.wav"), 1) << "the win panel";
    // The key is the star count less one, then the level: "Star_23" is three stars on level 3.
    EXPECT_TRUE(plat::SaveStore::shared().hasKey("Star_23"));
}

TEST(SlingshotLevel, EveryLevelIsWonByItsRegressionReplayWithTheStarsFound) {
    const nlohmann::json found = nlohmann::json::parse(std::ifstream(kReplayDir + "levels.json"));
    ASSERT_EQ(found.size(), 12u) << "a winning replay for every level";
    for (const auto& entry : found) {
        const int level = entry["level"], stars = entry["stars"];
        // A new directory for each level, so no progress or money carries over and the total below
        // is exactly one reward.
        TempDir dir("ragroom-sling");
        // Level scenes follow one another in the build list from index 5, so level 1 is scene 5
        // and level 12 is scene 16.
        LevelRun run{dir, level + 4, replayLines(level)};
        const GameResult r = run.play();
        ASSERT_TRUE(r.exited() && r.exitCode == 0) << r.describe();
        SaveFile save(run.save());
        EXPECT_TRUE(save.row("SceneId" + std::to_string(level))) << "level " << level << " is won";
        EXPECT_TRUE(save.row("Star_" + std::to_string(stars - 1) + std::to_string(level))) << level;
        // The fallback of -1 makes a missing money row fail instead of passing for a balance of
        // zero.
        EXPECT_EQ(save.intOr("money", -1), rewards(level)[static_cast<size_t>(stars - 1)]) << level;
        if (stars == 3) {
            EXPECT_EQ(countLines(run.logLines(), "Star-3"), 1) << level;
        }
    }
}

TEST(SlingshotLevel, ALossAfterTheLastShotWritesNothingAndOffersAnotherTry) {
    TempDir dir("ragroom-sling");
    std::vector<std::string> replay;
    for (int shot = 0; shot < 3; ++shot)
        for (const auto& e : drag(4, shot, -0.3, 0)) replay.push_back(e);  // three feeble shots
    for (const auto& e : click(11.5, 755, 500)) replay.push_back(e);         // "Again" on the lose panel
    // Runs on past the click at 11.5 s, leaving time for the reload to reach the log.
    LevelRun run{dir, 8, replay, 13};
    const GameResult r = run.play();
    ASSERT_TRUE(r.exited() && r.exitCode == 0) << r.describe();
    EXPECT_TRUE(SaveFile(run.save()).rows().empty()) << "a loss leaves nothing in the save";
    const auto log = run.logLines();
    // Two loads: the launch into scene 8 and the reload after the click.
    EXPECT_EQ(countLines(log, "scene 8 loaded: scenes/level_04.json"), 2) << "the lose panel's Again reloads the level";
}

TEST(SlingshotProgress, WinningLevel3OpensLevel4OnTheSelectScreen) {
    // Given as an offset from the screen centre: 330 px right and 150 px up, which is (970, 210).
    const Screen level4{640 + 330, 360 - 150, 0};
    {
        // The control case: the same click on an empty save must do nothing. Without it, the
        // second half would also pass if level 4 were never locked.
        TempDir fresh("ragroom-sling");
        LevelRun locked{fresh, kSelectScene, click(1.0, level4.x, level4.y), 2};
        ASSERT_EQ(locked.play().exitCode, 0);
        EXPECT_FALSE(loaded(locked.logLines(), 8)) << "with no progress, level 4 is locked";
    }
    TempDir dir("ragroom-sling");
    std::vector<std::string> replay = replayLines(3);
    for (const auto& e : click(11.5, 440, 500)) replay.push_back(e);           // "Levels" on the win panel
    // One second after the click on "Levels", so the select screen is up before its button is
    // pressed.
    for (const auto& e : click(12.5, level4.x, level4.y)) replay.push_back(e);  // the level 4 button
    LevelRun run{dir, 7, replay, 13.5};
    ASSERT_EQ(run.play().exitCode, 0);
    const auto log = run.logLines();
    EXPECT_TRUE(loaded(log, kSelectScene));
    EXPECT_TRUE(loaded(log, 8)) << "level 4 opened";
    EXPECT_TRUE(SaveFile(run.save()).row("SceneId3"));
}

TEST(SlingshotProgress, AWorseReplayNeverLowersTheStarsShownAndNextLevelFollows) {
    TempDir dir("ragroom-sling");
    // Both runs use the same directory and so the same save: the second starts with the three
    // stars and the money of the first.
    LevelRun best{dir, 5, replayLines(1), 8, "best"};
    ASSERT_EQ(best.play().exitCode, 0);
    // The same winning shot fired last, after two feeble ones: a one-star win.
    std::vector<std::string> worse;
    for (int shot = 0; shot < 2; ++shot)
        for (const auto& e : drag(1, shot, -0.3, 0)) worse.push_back(e);
    std::vector<std::string> winning = replayLines(1);
    for (std::string line : winning) {
        nlohmann::json e = nlohmann::json::parse(line);
        // Moves the winning shot two shot slots later, behind the feeble shots in slots 0 and 1.
        e["t"] = e["t"].get<double>() + 2 * kShotGap;
        worse.push_back(e.dump());
    }
    for (const auto& e : click(11.5, 840, 500)) worse.push_back(e);  // "Next" on the win panel
    LevelRun again{dir, 5, worse, 12.5, "worse"};
    ASSERT_EQ(again.play().exitCode, 0);
    SaveFile save(again.save());
    // Asserted first because the checks below mean nothing unless the second win really was a
    // poorer one.
    ASSERT_TRUE(save.row("Star_01")) << "the worse replay won with one star";
    EXPECT_TRUE(save.row("Star_21"));
    // Money adds up across wins: the three-star reward (entry 2) plus the one-star reward (entry
    // 0).
    EXPECT_EQ(save.intOr("money", -1), rewards(1)[2] + rewards(1)[0]);
    EXPECT_TRUE(loaded(again.logLines(), 6)) << "Next opens level 2";

    // The select screen, on that save.
    SceneHarness h(readAsset("scenes/level_select.json"));
    ASSERT_TRUE(h.loaded()) << h.error();
    // Opened before the first frame, so the screen's scripts find this progress when they run.
    ASSERT_TRUE(plat::SaveStore::shared().open(again.save()));
    h.frame();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(h.object("Canvas/Levels/Level1/Star" + std::to_string(i))->activeSelf()) << "star " << i << " stays";
    EXPECT_FALSE(h.object("Canvas/Levels/Level2/Lock")->activeSelf());
    // Only level 1 has been won, so level 2 is open while level 3 and the chain leading to it stay
    // shut.
    EXPECT_TRUE(h.object("Canvas/Levels/Level3/Lock")->activeSelf());
    EXPECT_FALSE(h.object("Canvas/Road/Chain2")->activeSelf()) << "the chain into level 2 is off";
    EXPECT_TRUE(h.object("Canvas/Road/Chain3")->activeSelf());
    // The store is shared by the whole process; left open, it would show this save to later tests.
    plat::SaveStore::shared().close();
}

TEST(SlingshotProgress, TheMenusLevelsButtonOpensTheSelectScreenAndItsHomeButtonComesBack) {
    TempDir dir("ragroom-sling");
    std::vector<std::string> replay;
    // The clicks are a second apart because each one needs the scene loaded by the click before
    // it.
    for (const auto& e : click(0.5, 622, 394)) replay.push_back(e);  // the menu's Levels button
    for (const auto& e : click(1.5, 310, 210)) replay.push_back(e);  // level 1, always open
    for (const auto& e : click(2.5, 1124, 98)) replay.push_back(e);  // the level's level-select button
    for (const auto& e : click(3.5, 100, 98)) replay.push_back(e);   // home, back to the menu
    LevelRun run{dir, 0, replay, 4.5};
    ASSERT_EQ(run.play().exitCode, 0);
    std::vector<std::string> loads;
    // Cuts each line at the colon, dropping the scene's path, so the comparison below checks the
    // exact order of loads and that there are no others.
    for (const auto& line : run.logLines())
        if (line.rfind("scene ", 0) == 0 && line.find(" loaded") != std::string::npos) loads.push_back(line.substr(0, line.find(':')));
    EXPECT_EQ(loads, (std::vector<std::string>{"scene 0 loaded", "scene 3 loaded", "scene 5 loaded", "scene 3 loaded", "scene 0 loaded"}));
}

TEST(SlingshotLevel, TheLastLevelOffersTheSelectScreenInsteadOfANextLevel) {
    // Level 11 is the contrast: it must have "Next", which shows that its absence on level 12 is
    // not just a lookup that finds nothing.
    for (int level : {11, 12}) {
        const nlohmann::json scene = levelJson(level);
        const auto* card = findNamed(*findNamed(scene, "WinPanel"), "Card");
        EXPECT_EQ(findNamed(*card, "Next") != nullptr, level != 12) << level;
        EXPECT_NE(findNamed(*card, "Levels"), nullptr) << level;
    }
}

TEST(SlingshotDeterminism, TheSameLevelSeedAndReplayEndInTheSameStoreAndBodies) {
    std::string states[2];
    std::vector<SaveRow> rows[2];
    for (int i = 0; i < 2; ++i) {
        // Each run gets its own empty save; on a shared one the second would start with the
        // first's progress and differ.
        TempDir dir("ragroom-sling");
        LevelRun run{dir, 12, replayLines(8), 12};
        run.printState = true;
        const GameResult r = run.play();
        ASSERT_EQ(r.exitCode, 0) << r.describe();
        states[i] = r.out;
        rows[i] = SaveFile(run.save()).rows();
    }
    // Two empty outputs would also be equal, so this makes sure the state was printed; the last
    // check does the same for the save rows.
    ASSERT_NE(states[0].find("bodies "), std::string::npos);
    EXPECT_EQ(states[0], states[1]);
    EXPECT_EQ(rows[0], rows[1]);
    EXPECT_FALSE(rows[0].empty());
}

}  // namespace
