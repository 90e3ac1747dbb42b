// Panel switchers and scene loaders: the menu's four panels, the play scenes' shop panel, loads by
// index (with or without an interstitial), and the sound that goes quiet in the background.
#include <gtest/gtest.h>

#include <string>

#include "menu/AdService.h"
#include "menu/Button_Main.h"
#include "menu/MainMenu_Button.h"
#include "menu/Menu_Main.h"
#include "menu/Shop_Panel.h"
#include "platform/services/Ads.h"
#include "platform/audio/Audio.h"
#include "platform/ui/UiText.h"
#include "support/SceneHarness.h"

namespace {

// A fragment of an object list, not valid JSON alone: two balance labels, five panels that all
// start switched on, and the two refreshers that bring the labels up to date. The panel tests
// append the switcher they need, change the balances in the store, and read the labels to see
// whether closing a panel set off a refresh.
const char* kWallet = R"(
    {"name": "Canvas", "components": [{"type": "RectTransform", "stretch": true}], "children": [
        {"name": "Coins", "components": [{"type": "RectTransform"}, {"type": "UiText", "text": "0"}, {"type": "_MainScore"}]},
        {"name": "Crystals", "components": [{"type": "RectTransform"}, {"type": "UiText", "text": "0"}, {"type": "_MainScore_Kr"}]},
        {"name": "CoinField", "components": [{"type": "UiInputField"}]},
        {"name": "CrystalField", "components": [{"type": "UiInputField"}]},
        {"name": "Main", "components": [{"type": "RectTransform"}]},
        {"name": "Shop", "components": [{"type": "RectTransform"}]},
        {"name": "Wheel", "components": [{"type": "RectTransform"}]},
        {"name": "Daily", "components": [{"type": "RectTransform"}]},
        {"name": "Game", "components": [{"type": "RectTransform"}]}]},
    {"name": "CoinRefresher", "components": [{"type": "_ScoreUpdateCounter", "inputField": "Canvas/CoinField"}]},
    {"name": "CrystalRefresher", "components": [{"type": "_ScoreUpdateCounter_Kr", "inputField": "Canvas/CrystalField"}]})";

// Whatever is appended must begin with a comma, since kWallet ends right after its last object.
std::string scene(const std::string& more) { return std::string(R"({"objects": [)") + kWallet + more + "]}"; }

// Reads what the player sees, which may lag behind the balance in the save store.
std::string label(SceneHarness& h, const char* path) { return h.get<plat::UiText>(path)->text; }

// Shop, wheel or daily reward changed the balances behind the counters' backs.
void creditBehindTheCounters() {
    // Writes straight to the store, so the labels keep their old "0" until something refreshes
    // them.
    plat::SaveStore::shared().setInt("money", 250);
    plat::SaveStore::shared().setInt("Kristall", 7);
}

}  // namespace

// The switcher goes from panel to panel without passing through back, and each open must hide the
// panel before it. The balances are changed while the wheel is open, so the same labels can be
// checked before and after back.
TEST(MainMenuPanels, ShowOnePanelAtATimeAndTheCountersCatchUpOnlyOnBack) {
    SceneHarness h(
        scene(R"(, {"name": "Menu", "components": [{"type": "MainMenu_Button", "Shop": "Canvas/Shop",
        "Main": "Canvas/Main", "FortuneWell": "Canvas/Wheel", "DailiReward": "Canvas/Daily"}]})"));
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frame();
    auto* menu = h.get<MainMenu_Button>("Menu");
    // Joins the names of all active panels, so one comparison checks both halves of the rule: two
    // open panels would give "MainShop", and none would give an empty string.
    const auto shown = [&] {
        std::string s;
        for (const char* p : {"Main", "Shop", "Wheel", "Daily"})
            if (h.object(std::string("Canvas/") + p)->activeSelf()) s += p;
        return s;
    };
    // All four panels are on in the scene text, so the menu has already switched off the other
    // three by its first frame.
    EXPECT_EQ(shown(), "Main");
    menu->Open_Shop();
    EXPECT_EQ(shown(), "Shop");
    menu->Open_dailyReward();
    EXPECT_EQ(shown(), "Daily");
    menu->Open_VortuneWell();
    EXPECT_EQ(shown(), "Wheel");

    creditBehindTheCounters();
    // Two seconds is the same time the refresh gets after back, so a "0" here means that no
    // refresh was started, not that one is still under way.
    h.runFor(2);
    EXPECT_EQ(label(h, "Canvas/Coins"), "0");
    menu->back();
    EXPECT_EQ(shown(), "Main");
    h.runFor(2);
    EXPECT_EQ(label(h, "Canvas/Coins"), "250");
    EXPECT_EQ(label(h, "Canvas/Crystals"), "7");
}

// Unlike the menu's switcher, this one is given both refreshers by name. Opening swaps the game's
// interface for the shop; closing swaps them back and brings both labels up to the stored
// balances.
TEST(ShopPanelSet, OpensOverAHiddenGameAndClosingRefreshesBothCounters) {
    SceneHarness h(
        scene(R"(, {"name": "ShopSwitch", "components": [{"type": "Shop_Panel_Set", "Shop": "Canvas/Shop",
        "Ui_Games": "Canvas/Game", "_scoreUpdateCounter": "CoinRefresher", "_scoreUpdateCounter_Kr": "CrystalRefresher"}]})"));
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frame();
    auto* shop = h.get<Shop_Panel_Set>("ShopSwitch");
    // The fixture leaves the shop on, so it is the switcher that closes it at the start.
    EXPECT_FALSE(h.object("Canvas/Shop")->activeSelf()) << "a play scene opens with its shop closed";
    shop->ShopOpen();
    EXPECT_TRUE(h.object("Canvas/Shop")->activeSelf());
    EXPECT_FALSE(h.object("Canvas/Game")->activeSelf());
    creditBehindTheCounters();
    shop->CloseShop();
    EXPECT_FALSE(h.object("Canvas/Shop")->activeSelf());
    EXPECT_TRUE(h.object("Canvas/Game")->activeSelf());
    h.runFor(2);
    EXPECT_EQ(label(h, "Canvas/Coins"), "250");
    EXPECT_EQ(label(h, "Canvas/Crystals"), "7");
}

// Each row builds a fresh scene, presses one loader and then compares the running scene, the
// number of interstitials and, for a refused index, the log.
TEST(SceneLoaders, LoadByIndexWithAnInterstitialOnlyThroughButtonMainAndOnlyForAnExistingScene) {
    // The test scene stands at index 1 of the real build list (menu 0, arena 1, then the other modes).
    struct Load {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing;
        // they get the harness as an argument.
        void (*press)(SceneHarness&);
        bool adService;
        const char* runningAfter;
        int interstitials;
        // Defaults to null, so only the row whose load is refused has to name a log text.
        const char* refused = nullptr;
    };
    // From index 1, Restart and Reload lead to the arena again and NextLevel leads to index 2, the
    // sandbox. Load(99) leaves "test", the harness's own scene, running and shows no ad, so the
    // index is checked before an interstitial is spent on it.
    const Load loads[] = {
        {"Menu_Main.LoadScene(0)", [](SceneHarness& h) { h.get<Menu_Main>("Loaders")->LoadScene(0); }, true,
         "scenes/menu.json", 0},
        {"Menu_Main.Restart", [](SceneHarness& h) { h.get<Menu_Main>("Loaders")->Restart(); }, true,
         "scenes/arena.json", 0},
        {"Menu_Main.NextLevel to the sandbox", [](SceneHarness& h) { h.get<Menu_Main>("Loaders")->NextLevel(); }, true,
         "scenes/sandbox.json", 0},
        {"Button_Main.Load(0)", [](SceneHarness& h) { h.get<Button_Main>("Loaders")->Load(0); }, true,
         "scenes/menu.json", 1},
        {"Button_Main.Reload", [](SceneHarness& h) { h.get<Button_Main>("Loaders")->Reload(); }, true,
         "scenes/arena.json", 1},
        {"Button_Main.Load(1), no AdService", [](SceneHarness& h) { h.get<Button_Main>("Loaders")->Load(1); },
         false, "scenes/arena.json", 0},
        {"Button_Main.Load(99)", [](SceneHarness& h) { h.get<Button_Main>("Loaders")->Load(99); }, true,
         "test", 0, "there is no scene 99 to load (the game has 18)"},
    };
    for (const Load& l : loads) {
        // The comma belongs to the optional object, so the list stays valid JSON with and without
        // the service.
        const std::string ads =
            l.adService ? R"({"name": "AdService", "components": [{"type": "AdService"}]},)" : "";
        SceneHarness h(
            R"({"objects": [)" + ads +
            R"({"name": "Loaders", "components": [{"type": "Menu_Main"}, {"type": "Button_Main"}]}]})");
        ASSERT_TRUE(h.loaded()) << h.error();
        std::string error;
        ASSERT_TRUE(plat::Engine::instance().init(error)) << error;
        plat::Ads::setMode(plat::AdsMode::Scripted);
        // Without this key the service would treat the run as a first launch and hold back the
        // interstitials that two rows count.
        plat::SaveStore::shared().setInt(AdService::kFirstLaunchDoneKey, 1);
        h.frame();
        l.press(h);
        // The new scene is looked for two frames after the press, not at once.
        h.frames(2);
        EXPECT_EQ(plat::Engine::instance().scene()->name(), l.runningAfter) << l.name;
        // The row without an AdService may have no ads object at all; that counts as zero ads.
        const int shown =
            plat::Ads::current() ? plat::Ads::current()->shownCount(plat::AdKind::Interstitial) : 0;
        EXPECT_EQ(shown, l.interstitials) << l.name;
        if (l.refused) {
            EXPECT_TRUE(plat::Log::contains(l.refused)) << l.name;
        }
    }
}

// The steps share one scene and run in order, each starting from the state the last one left.
// Losing the focus and being paused must both mute and pause the sound, and the matching return
// must undo both.
TEST(FocusSoundController, BackgroundSilencesAllSoundAndComingBackRestoresItEvenAfterTheCountdownsPause) {
    struct Step {
        // Selects the engine call in the loop below and also labels a failed check.
        const char* event;
        bool paused;
        float volume;
    };
    SceneHarness h(R"({"objects": [{"name": "Sound", "components": [{"type": "FocusSoundController"}]}]})");
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frame();
    plat::Engine& engine = plat::Engine::instance();
    const Step steps[] = {{"focus lost", true, 0},
                          {"focus back", false, 1},
                          {"paused", true, 0},
                          {"resumed", false, 1},
                          {"countdown pause, then focus back", false, 1}};
    for (const Step& s : steps) {
        // Made a std::string so that == compares the characters and not the pointers.
        const std::string e = s.event;
        if (e == "focus lost") engine.appFocus(false);
        if (e == "focus back") engine.appFocus(true);
        if (e == "paused") engine.appPause(true);
        if (e == "resumed") engine.appPause(false);
        if (e == "countdown pause, then focus back") {
            // Pauses the sound directly, as the countdown does, without a loss of focus first. The
            // focus coming back must still lift it, even though the controller did not set this
            // pause itself.
            plat::Audio::setPaused(true);
            engine.appFocus(true);
        }
        EXPECT_EQ(plat::Audio::paused(), s.paused) << s.event;
        EXPECT_FLOAT_EQ(plat::Audio::masterVolume(), s.volume) << s.event;
    }
}
