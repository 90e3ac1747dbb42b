// The real arena scene file, driven in-process through the same input path the program uses, for
// what only the screen shows: the health bar and label, the win panel and the ragdoll coming apart.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "kick/HitFeedback.h"
#include "kick/PlayerKick.h"
#include "platform/audio/Audio.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/render/ParticleSystem.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/UiText.h"
#include "support/SceneHarness.h"

namespace {

// Reads the scene file again on each call, so every harness starts from the file as it is on disk.
// A file that cannot be opened gives an empty string, not an exception.
std::string arenaText() {
    std::ifstream in(std::string(RAGROOM_SOURCE_ASSETS) + "/scenes/arena.json");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A missing label comes back as text holding its path, so a failed comparison names the path and
// null is never dereferenced. That text starts with "(", so the tests that check for a leading "+"
// stop before they parse a number.
std::string label(SceneHarness& arena, const std::string& path) {
    const auto* text = arena.get<plat::UiText>(path);
    return text ? text->text : "(no label at " + path + ")";
}

// The same in whatever arena the engine runs now (one it loaded itself), frames driven by `h`.
std::string rocketsUntilDead(SceneHarness& h, plat::Scene& scene, const PlayerKick& target) {
    // Stays empty when the target is already dead on entry, since neither loop then runs.
    std::string lastLabelAlive;
    for (int shot = 0; shot < 16 && !target.dead; ++shot) {
        // Shots 0, 2, 4 press at x 460 and shots 1, 3, 5 at x 820.
        const float x = shot % 2 ? 820.0f : 460.0f;
        SceneHarness::press(x, 260);
        h.frame();
        SceneHarness::release(x, 260);
        // One frame with the press held and up to 24 after the release make 25 frames a shot, so
        // sixteen shots take at most 400 frames. Checking `dead` here as well stops the run at the
        // kill instead of finishing the wait.
        for (int f = 0; f < 24 && !target.dead; ++f) {
            // Read before the frame runs. If that frame kills the target the loop ends, and the
            // text kept is the one from before the kill.
            if (const auto* text = scene.find("Canvas/Health/Label")->getComponent<plat::UiText>()) lastLabelAlive = text->text;
            h.frame();
        }
    }
    return lastLabelAlive;
}

// Rockets from alternating sides, a little off the target so the press grabs nothing, until it
// dies (sixteen at most); the health label as it read in the last frame before the kill.
std::string fireRocketsUntilDead(SceneHarness& arena, const PlayerKick& target) {
    // EXPECT and not ASSERT, because an ASSERT returns without a value and cannot stand in a
    // function that returns a string.
    EXPECT_TRUE(arena.click("Slot6"));
    return rocketsUntilDead(arena, arena.scene(), target);
}

}  // namespace

TEST(ArenaScene, RocketsTakeTheHealthDownUntilTheRagdollFallsApartBehindTheWinPanel) {
    SceneHarness arena(arenaText());
    ASSERT_TRUE(arena.loaded()) << arena.error();
    arena.frames(2);
    // The round begins when a character is chosen, where the arena asks for one first.
    ASSERT_TRUE(arena.click("PlayPers0"));
    PlayerKick* target = PlayerKick::instance.get();
    ASSERT_NE(target, nullptr);
    plat::SceneObject* panel = arena.object("Canvas/WinPanel");
    plat::SceneObject* head = arena.object("Target/Head");
    ASSERT_TRUE(panel && head);
    EXPECT_FALSE(panel->activeInHierarchy());
    EXPECT_EQ(label(arena, "Canvas/Health/Label"), "150.00/150");
    // The height while the body still hangs whole, the baseline for the fall checked at the end.
    const float hangingHeadY = head->transform().position().y;

    const std::string lastLabelAlive = fireRocketsUntilDead(arena, *target);
    ASSERT_TRUE(target->dead) << "sixteen rockets did not kill the target";
    EXPECT_NE(lastLabelAlive, "150.00/150") << "the label never showed the health going down";

    arena.runFor(1.0);  // the panel counts its total up
    // Read one second after the kill and again 2.5 seconds later. Equal texts show that the
    // counting has ended and that later payouts do not reach the panel.
    const std::string earnedAtDeath = label(arena, "Canvas/WinPanel/Card/Earned");
    arena.runFor(2.5);
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_EQ(label(arena, "Canvas/Health/Label"), lastLabelAlive)
        << "after death the label keeps the text from before the kill";
    // The bar and the label part ways at death: the bar goes to exactly zero while the label keeps
    // its last text.
    EXPECT_EQ(arena.get<plat::UiSlider>("Canvas/Health/Bar")->value(), 0.0f);
    EXPECT_EQ(label(arena, "Canvas/WinPanel/Card/Earned"), earnedAtDeath)
        << "the panel keeps the total it opened with";
    // Checked before std::stoi, which throws on text that holds no number.
    ASSERT_EQ(earnedAtDeath.substr(0, 1), "+");
    EXPECT_GT(std::stoi(earnedAtDeath.substr(1)), 0);
    // The plus in "+moneyOnGame" is part of the store key. The comparison is strict, so at least
    // one coin must be paid beyond the panel's total.
    EXPECT_LT(std::stoi(earnedAtDeath.substr(1)), plat::SaveStore::shared().getInt("+moneyOnGame"))
        << "the killing hit and the death bonus pay after the panel opened";

    std::vector<plat::HingeJoint*> joints;
    arena.object("Target")->getComponentsInChildren(joints, true);
    // Without this an empty list would pass the loop below with nothing checked. The joints must
    // still be there, only disabled.
    ASSERT_FALSE(joints.empty());
    for (const plat::HingeJoint* joint : joints)
        EXPECT_FALSE(joint->enabled()) << joint->gameObject()->path();
    EXPECT_LT(head->transform().position().y, hangingHeadY - 1.5f) << "the head still hangs where it was";
}

// No slot is clicked here, so the throw uses the weapon a round starts with.
TEST(ArenaScene, AKnifeHitShowsSparksAndItsCoinsRisingFromWhereItLandedThenTheLabelGoes) {
    SceneHarness arena(arenaText());
    ASSERT_TRUE(arena.loaded()) << arena.error();
    arena.frames(2);
    plat::UiEvents::clickByName(arena.scene(), "PlayPers0");
    arena.frames(2);
    plat::ParticleSystem* sparks = arena.get<plat::ParticleSystem>("Systems/HitFeedback/Sparks");
    ASSERT_NE(sparks, nullptr);
    // The payment is measured as a difference, so money already in the store does not count.
    const int before = plat::SaveStore::shared().getInt("+moneyOnGame");
    SceneHarness::press(460, 300);
    arena.frame();
    SceneHarness::release(460, 300);
    plat::SceneObject* label = nullptr;
    int labels = 0;
    // Waits up to 120 frames and stops at the first one that shows a label, so the count below is
    // taken in the frame the label appears. The local `label` hides the label() helper in this
    // test.
    for (int f = 0; f < 120 && !label; ++f) {
        arena.frame();
        // The walk goes on after a match, so a second label in the same frame would raise the
        // count to 2.
        arena.scene().forEachObject([&](plat::SceneObject& o) {
            if (o.name != "CoinLabel") return;
            label = &o;
            ++labels;
        });
    }
    ASSERT_NE(label, nullptr) << "no coin label rose from the hit";
    // The blade meets several parts in one step: one label adds them up instead of a stack of them.
    EXPECT_EQ(labels, 1);
    const int paid = plat::SaveStore::shared().getInt("+moneyOnGame") - before;
    EXPECT_GE(paid, 5);
    // The text must match what the store gained over the same frames: a balance that grew by 10
    // needs "+10".
    EXPECT_EQ(label->getComponent<plat::UiText>()->text, "+" + std::to_string(paid));
    EXPECT_FALSE(sparks->particles().empty()) << "the hit made no sparks";
    const plat::Vec2 where = sparks->transform().position().xy();
    EXPECT_LT(std::abs(where.x), 1.5f) << "the sparks are far from the target";
    // The Ref turns false once the object is gone, so it can still be tested after the fade, when
    // the raw pointer must no longer be used.
    const plat::Ref<plat::SceneObject> kept(label);
    const float y = label->transform().localPosition().y;
    arena.frames(20);
    ASSERT_TRUE(kept);
    EXPECT_GT(label->transform().localPosition().y, y + 20) << "the label rises";
    arena.runFor(1.5);
    EXPECT_FALSE(kept) << "the label is gone once it faded";
}

TEST(ArenaScene, QuickHitsAddUpInOneRisingLabelAndAHitAfterTheRunStartsAFreshOne) {
    SceneHarness arena(arenaText());
    ASSERT_TRUE(arena.loaded()) << arena.error();
    arena.frames(2);
    ASSERT_TRUE(arena.click("PlayPers0"));
    HitFeedback* feedback = HitFeedback::instance.get();
    ASSERT_NE(feedback, nullptr);
    // Lists the labels in the order the scene walk meets them. The checks on two[0] and two[1]
    // rely on the older label coming first.
    auto coinLabels = [&] {
        std::vector<std::pair<std::string, float>> found;  // text and height on screen
        arena.scene().forEachObject([&](plat::SceneObject& o) {
            if (o.name == "CoinLabel") found.emplace_back(o.getComponent<plat::UiText>()->text, o.transform().localPosition().y);
        });
        return found;
    };
    // Calls the feedback directly, so the test and not the physics sets the coins and the timing.
    // Every hit lands at the same point, which leaves age as the reason for a difference in
    // height.
    auto hit = [&](int coins) { feedback->hit(HitKind::Bullet, {0, 1}, coins, nullptr, {}); };
    hit(3);
    arena.frames(6);
    hit(3);
    arena.frame();
    // Two hits of 3 coins, six frames or 0.1 s apart, fall in one run and share one label reading
    // "+6".
    ASSERT_EQ(coinLabels().size(), 1u);
    EXPECT_EQ(coinLabels()[0].first, "+6");
    arena.frames(36);  // 0.7 s after the first hit: its run is over, its label still fading
    hit(4);
    arena.frame();
    const auto two = coinLabels();
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].first, "+6");
    EXPECT_EQ(two[1].first, "+4");
    EXPECT_GT(two[0].second, two[1].second + 40) << "the older label has risen clear of the new one";

    // Fire at ten hits a second for three seconds: a few labels at once, none carried off the screen.
    size_t most = 0;
    for (int shot = 0; shot < 30; ++shot) {
        hit(1);
        for (int f = 0; f < 6; ++f) {
            arena.frame();
            const auto alive = coinLabels();
            most = std::max(most, alive.size());
            for (const auto& [text, y] : alive) EXPECT_LT(y, 720.0f) << text << " rose off the screen";
        }
    }
    // A label outlives its run, so labels of neighbouring runs overlap for a while. One label for
    // each of the thirty hits would go well past three.
    EXPECT_LE(most, 3u);
}

TEST(ArenaScene, TheWinPanelPopsInBesideTheRagdollWithTheWinSoundAndCountsTheTotalUp) {
    // The request counter may already hold sounds from earlier tests in the process, so the count
    // at this moment is captured and subtracted. It is taken before the arena loads, so that a win
    // sound played on opening would show.
    const auto wins = [before = plat::Audio::requestsFor("sounds/win.wav")] {
        return plat::Audio::requestsFor("sounds/win.wav") - before;
    };
    SceneHarness arena(arenaText());
    ASSERT_TRUE(arena.loaded()) << arena.error();
    arena.frames(2);
    EXPECT_EQ(wins(), 0) << "no win sound as the arena opens";
    ASSERT_TRUE(arena.click("PlayPers0"));
    PlayerKick* target = PlayerKick::instance.get();
    ASSERT_NE(target, nullptr);
    fireRocketsUntilDead(arena, *target);
    ASSERT_TRUE(target->dead);
    plat::SceneObject* card = arena.object("Canvas/WinPanel/Card");
    arena.frames(3);
    EXPECT_EQ(wins(), 1);
    // Three frames after the kill the card is still moving and the total still counting. The same
    // two readings a second later give the settled values.
    const plat::Rect early = card->getComponent<plat::RectTransform>()->screenRect();
    const std::string counting = label(arena, "Canvas/WinPanel/Card/Earned");
    arena.runFor(1.0);
    const plat::Rect settled = card->getComponent<plat::RectTransform>()->screenRect();
    const std::string total = label(arena, "Canvas/WinPanel/Card/Earned");
    // Screen y grows upwards here, so a smaller early y means the card started below its final
    // place.
    EXPECT_LT(early.y, settled.y - 50) << "the card rises into place";
    ASSERT_EQ(counting.substr(0, 1), "+");
    ASSERT_EQ(total.substr(0, 1), "+");
    EXPECT_LT(std::stoi(counting.substr(1)), std::stoi(total.substr(1))) << "the total counts up";
    // The target's rest point is off the card: the ragdoll is seen coming apart.
    const plat::Vec3 hung = arena.scene().mainCamera()->worldToScreen({0, 3.0f, 0});
    EXPECT_FALSE(settled.contains({hung.x, hung.y}));
}

TEST(ArenaScene, AgainOnTheWinPanelStartsTheNextRoundWithTheSameFighter) {
    // The harness starts with an empty scene because the engine loads the arena itself by its
    // build index. From here on the arena is reached through engine.scene(), not through the
    // harness's scene.
    SceneHarness h(R"({"objects": []})");
    plat::Engine& engine = plat::Engine::instance();
    std::string error;
    ASSERT_TRUE(engine.init(error)) << error;
    ASSERT_TRUE(engine.loadSceneNow(1, error)) << error;
    h.frames(2);
    // Finds the button afresh in the current scene on each call, since the reload replaces the
    // scene and its buttons. A failed ASSERT in here leaves only the lambda, not the test.
    auto press = [&](const std::string& name) {
        plat::UiButton* button = plat::UiEvents::buttonNamed(*engine.scene(), name);
        ASSERT_TRUE(button && button->gameObject()->activeInHierarchy()) << name << " is not on screen";
        const plat::Vec2 at = plat::UiEvents::pressPoint(*button);
        SceneHarness::press(at.x, at.y);
        h.frame();
        SceneHarness::release(at.x, at.y);
        h.frames(2);
    };
    press("PlayPers0");
    press("Slot6");
    ASSERT_NE(PlayerKick::instance.get(), nullptr);
    rocketsUntilDead(h, *engine.scene(), *PlayerKick::instance);
    ASSERT_TRUE(PlayerKick::instance->dead);
    h.runFor(1.0);
    // Kept only to compare addresses after the reload, not to be read through.
    const plat::Scene* round = engine.scene();
    press("Restart");  // the win panel's Again
    h.frames(2);
    ASSERT_NE(engine.scene(), round) << "Again reloads the arena";
    EXPECT_FALSE(engine.scene()->find("Canvas/ChoiceUI")->activeSelf()) << "Again went back to the choice screen";
    EXPECT_TRUE(engine.scene()->find("Target")->activeSelf());
    // Looked up again, because the reloaded arena has its own fighter, which must be alive.
    ASSERT_NE(PlayerKick::instance.get(), nullptr);
    EXPECT_FALSE(PlayerKick::instance->dead);
    EXPECT_FALSE(plat::SaveStore::shared().hasKey("Again_Panel"));
    press("RestartButton");  // the choice is one tap away
    EXPECT_TRUE(engine.scene()->find("Canvas/ChoiceUI")->activeSelf());
}

TEST(ArenaScene, TheGravityButtonLooksDifferentWhileGravityIsOffAndPlainAgainWhenItIsBack) {
    SceneHarness arena(arenaText());
    ASSERT_TRUE(arena.loaded()) << arena.error();
    arena.frames(2);
    ASSERT_TRUE(arena.click("PlayPers0"));
    const auto* back = arena.get<plat::UiImage>("Canvas/GravityButton");
    const auto* icon = arena.get<plat::UiImage>("Canvas/GravityButton/Icon");
    ASSERT_TRUE(back && icon);
    // Copies of the colours, since `back` and `icon` point at the live components that the button
    // changes.
    const plat::Color plainBack = back->color, plainIcon = icon->color;
    ASSERT_TRUE(arena.click("GravityButton"));
    arena.frame();
    // Ties the look to the real state: the colours are compared only once the physics has no
    // gravity.
    ASSERT_EQ(arena.scene().physics().gravity().y, 0.0f);
    EXPECT_NE(back->color, plainBack);
    EXPECT_LT(icon->color.a, plainIcon.a) << "the icon fades while gravity is off";
    ASSERT_TRUE(arena.click("GravityButton"));
    arena.frame();
    EXPECT_EQ(back->color, plainBack);
    EXPECT_EQ(icon->color, plainIcon);
}
