// The real slicing scene, played in-process by a player who watches the screen and swipes with the
// pointer through the same input path as the mouse and the first finger: some cuts, then a bomb.
// The coins, "hiscore" and the end panel must follow the game's rules, and a new best must hold when
// the scene is loaded again.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/UiText.h"
#include "slicing/Bomb.h"
#include "slicing/GameManager.h"
#include "slicing/StickScript.h"
#include "support/SceneHarness.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSlicingScene = 17;

struct Player {
    SceneHarness& h;

    plat::Scene& scene() { return *plat::Engine::instance().scene(); }
    plat::Vec2 onScreen(plat::Vec3 world) {
        const plat::Vec3 s = scene().mainCamera()->worldToScreen(world);
        return {s.x, static_cast<float>(plat::Screen::height()) - s.y};
    }
    bool visible(plat::Vec2 p) { return p.x > 80 && p.x < 1200 && p.y > 160 && p.y < 640; }

    // The first thing of the kind that is on screen and still whole, waiting up to `seconds`.
    template <typename T>
    std::optional<plat::Vec2> waitFor(double seconds) {
        const double end = plat::Time::realtimeSinceStartup() + seconds;
        while (plat::Time::realtimeSinceStartup() < end) {
            for (T* t : scene().findObjectsOfType<T>()) {
                auto* c = t->gameObject()->template getComponent<plat::Collider>();
                const plat::Vec2 p = onScreen(t->transform().position());
                if (c && c->enabled() && visible(p)) return p;
            }
            h.frame(kFrame);
        }
        return std::nullopt;
    }

    // A quick horizontal swipe through a point.
    void swipeThrough(plat::Vec2 p) {
        SceneHarness::press(p.x - 120, p.y);
        h.frame(kFrame);
        for (int i = 1; i <= 8; ++i) {
            plat::Input::pushPointerMove(p.x - 120 + 30 * i, p.y);
            h.frame(kFrame);
        }
        SceneHarness::release(p.x + 120, p.y);
        h.frame(kFrame);
    }

    std::string text(const std::string& path) { return scene().find(path)->getComponent<plat::UiText>()->text; }
};

int money() { return plat::SaveStore::shared().getInt("money"); }
float best() { return plat::SaveStore::shared().getFloat("hiscore"); }

// Cuts `cuts` stickmen, then a bomb, and waits for the end panel.
void play(Player& p, int cuts) {
    for (int cut = 0; cut < cuts; ++cut) {
        const int before = GameManager::Instance->Score();
        for (int attempt = 0; attempt < 20 && GameManager::Instance->Score() == before; ++attempt) {
            const auto at = p.waitFor<StickScript>(10);
            ASSERT_TRUE(at) << "no stickman came";
            p.swipeThrough(*at);
        }
        ASSERT_GT(GameManager::Instance->Score(), before) << "cut " << cut << " missed every time";
    }
    plat::SceneObject* panel = p.scene().find("Canvas/DeadPanel");
    for (int attempt = 0; attempt < 10 && !panel->activeInHierarchy(); ++attempt) {
        const auto bomb = p.waitFor<Bomb>(30);
        ASSERT_TRUE(bomb) << "no bomb came";
        p.swipeThrough(*bomb);
        p.h.runFor(1.0, kFrame);
    }
    ASSERT_TRUE(panel->activeInHierarchy()) << "every bomb was missed";
}

TEST(SlicingScene, AShortGamePaysACoinPerCutAndTheScoreAgainAtTheBombAndItsBestHoldsAcrossLoads) {
    SceneHarness h(R"({"objects": []})");
    std::string error;
    plat::Engine& engine = plat::Engine::instance();
    ASSERT_TRUE(engine.init(error)) << error;
    plat::SaveStore::shared().setInt("LangNum", 0);
    plat::Random::seed(5);
    ASSERT_TRUE(engine.loadSceneNow(kSlicingScene, error)) << error;
    Player p{h};
    h.frame(kFrame);
    EXPECT_EQ(p.text("Canvas/ScoreBox/Best"), "High score:0");

    play(p, 3);
    ASSERT_FALSE(HasFatalFailure());
    const int score = GameManager::Instance->Score();
    EXPECT_GE(score, 3);
    EXPECT_EQ(money(), 3 + score) << "a coin per cut, then the score";
    EXPECT_FLOAT_EQ(best(), static_cast<float>(score));
    EXPECT_TRUE(p.scene().find("Canvas/DeadPanel")->activeInHierarchy());
    EXPECT_EQ(p.text("Canvas/DeadPanel/Card/FinalScore"), "Score:" + std::to_string(score));
    EXPECT_EQ(p.text("Canvas/DeadPanel/Card/FinalBest"), "High score:" + std::to_string(score));
    EXPECT_EQ(p.text("Canvas/DeadPanel/Card/Coins"), "Coins:" + std::to_string(score));

    // The panel's new game button: a fresh game, the best still shown.
    ASSERT_TRUE(plat::UiEvents::clickByName(p.scene(), "NewGame"));
    h.frame(kFrame);
    EXPECT_FALSE(p.scene().find("Canvas/DeadPanel")->activeInHierarchy());
    EXPECT_EQ(p.text("Canvas/ScoreBox/Score"), "Score:0");
    EXPECT_EQ(GameManager::Instance->Score(), 0);

    // Loaded again (as from the menu), a shorter game keeps the best.
    ASSERT_TRUE(engine.loadSceneNow(kSlicingScene, error)) << error;
    h.frame(kFrame);
    EXPECT_EQ(p.text("Canvas/ScoreBox/Best"), "High score:" + std::to_string(score));
    const int moneyBefore = money();
    play(p, 1);
    ASSERT_FALSE(HasFatalFailure());
    const int second = GameManager::Instance->Score();
    if (second < score) {
        EXPECT_FLOAT_EQ(best(), static_cast<float>(score));
        EXPECT_EQ(p.text("Canvas/DeadPanel/Card/FinalBest"), "High score:" + std::to_string(score));
    }
    EXPECT_EQ(money(), moneyBefore + 1 + second);

    // The home button goes back to the menu.
    ASSERT_TRUE(plat::UiEvents::clickByName(p.scene(), "MenuButton"));
    h.frames(2, kFrame);
    EXPECT_EQ(engine.activeSceneIndex(), 0);
}

}  // namespace
