// Interface languages: the first run follows the device, the choice is stored under "LangNum",
// and every translated label switches at once.
#include <gtest/gtest.h>

#include <string>

#include "menu/LanguageManager.h"
#include "menu/TextLanguage.h"
#include "platform/text/DeviceLanguage.h"
#include "platform/core/Time.h"
#include "support/SceneHarness.h"

namespace {

const char* kScene = R"({"objects": [
    {"name": "Languages", "components": [{"type": "LanguageManager"}]},
    {"name": "Play", "components": [{"type": "RectTransform"}, {"type": "UiText", "text": "scene text"},
        {"type": "TextLanguage", "LanguageText": ["Play", "Играть", "Spielen", "Jouer", "Jugar", "Jogar", "プレイ", "开始"]}]},
    {"name": "Short", "components": [{"type": "RectTransform"}, {"type": "UiText", "text": "scene text"},
        {"type": "TextLanguage", "LanguageText": ["Shop", "Магазин"]}]},
    {"name": "Gaps", "components": [{"type": "RectTransform"}, {"type": "UiText", "text": "kept"},
        {"type": "TextLanguage", "LanguageText": ["Daily< >reward", "", "Tages<>bonus"]}]},
    {"name": "NoLabel", "components": [{"type": "TextLanguage", "LanguageText": ["x", "y"]}]}]})";

// A first run on a device set to `device`; the frames stop just before the language is applied.
class FirstRun {
  public:
    explicit FirstRun(const std::string& device) {
        plat::DeviceLanguage::setOverride(*plat::DeviceLanguage::parse(device));
        EXPECT_TRUE(harness.loaded()) << harness.error();
        harness.frames(2);  // 0.033 s: the manager waits 0.05 s of game time
    }
    ~FirstRun() { plat::DeviceLanguage::clearOverride(); }
    std::string text(const std::string& object) { return harness.get<plat::UiText>(object)->text; }
    void applied() { harness.frames(3); }

    SceneHarness harness{kScene};
};

}  // namespace

TEST(Language, DeviceLanguagesSelectTheirInterfaceLanguage) {
    struct Case {
        const char* device;
        int language;
    };
    const Case cases[] = {
        {"en_US", 0}, {"ru_RU", 1}, {"de_AT", 2},   {"fr_CA", 3},
        {"es_MX", 4}, {"pt_BR", 5}, {"ja_JP", 6},   {"zh", 7},  // Chinese named without a variant
        {"zh_CN", 0}, {"zh_TW", 0}, {"zh_Hans", 0},  // simplified and traditional count as unlisted
        {"uk_UA", 0}, {"C", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageManager::languageForDevice(*plat::DeviceLanguage::parse(c.device)), c.language)
            << c.device;
}

TEST(Language, AGermanFirstRunSwitchesEveryTextAfterAMomentAndStoresTwo) {
    FirstRun run("de_DE");
    EXPECT_EQ(run.text("Play"), "Play");  // language 0 until the manager applies the device's
    EXPECT_FALSE(plat::SaveStore::shared().hasKey("LangNum"));
    run.applied();
    EXPECT_EQ(run.text("Play"), "Spielen");
    EXPECT_EQ(run.text("Short"), "Магазин");  // a list that stops at Russian shows its last entry
    EXPECT_EQ(run.text("Gaps"), "Tages\nbonus");
    EXPECT_EQ(plat::SaveStore::shared().getInt("LangNum"), 2);
    EXPECT_EQ(LanguageManager::LM->langNum, 2);
}

TEST(Language, AnUnlistedDeviceLanguageGivesEnglishAndMarksBecomeLineBreaks) {
    FirstRun run("uk_UA");
    run.applied();
    EXPECT_EQ(plat::SaveStore::shared().getInt("LangNum"), 0);
    EXPECT_EQ(run.text("Gaps"), "Daily\nreward");
}

TEST(Language, AStoredChoiceWinsOverTheDeviceAndAnEmptyEntryKeepsTheLabel) {
    SceneHarness h(kScene);
    plat::DeviceLanguage::setOverride(*plat::DeviceLanguage::parse("de_DE"));
    plat::SaveStore::shared().setInt("LangNum", 1);
    h.frames(5);
    EXPECT_EQ(h.get<plat::UiText>("Play")->text, "Играть");
    EXPECT_EQ(h.get<plat::UiText>("Gaps")->text,
              "kept");  // its Russian entry is empty: the label keeps its text
    EXPECT_TRUE(plat::Log::contains(">0"));
    LanguageManager::LM->ChangeLanguage(3);  // the French button
    EXPECT_EQ(h.get<plat::UiText>("Play")->text, "Jouer");
    EXPECT_EQ(plat::SaveStore::shared().getInt("LangNum"), 3);
    plat::DeviceLanguage::clearOverride();
}

TEST(Language, AStoredNumberThatIsNoLanguageIsChosenAgainFromTheDevice) {
    SceneHarness h(kScene);
    plat::DeviceLanguage::setOverride(*plat::DeviceLanguage::parse("ja_JP"));
    plat::SaveStore::shared().setInt("LangNum", 42);
    h.frames(5);
    EXPECT_EQ(h.get<plat::UiText>("Play")->text, "プレイ");
    EXPECT_EQ(plat::SaveStore::shared().getInt("LangNum"), 6);
    EXPECT_TRUE(plat::Log::contains(
        "LangNum 42 is not an interface language; choosing from the device language again"));
    plat::DeviceLanguage::clearOverride();
}

TEST(Language, WaitsForGameTimeAndDropsTextsThatAreGone) {
    SceneHarness h(kScene);
    plat::Time::setTimeScale(0);
    h.frames(10);
    EXPECT_FALSE(plat::SaveStore::shared().hasKey("LangNum"));  // paused: the delayed apply has not run
    LanguageManager& manager = *LanguageManager::LM;
    EXPECT_EQ(manager.textes.size(), 4u);  // the label-less text removed itself, after registering
    EXPECT_TRUE(
        plat::Log::contains("NoLabel: TextLanguage has no text label to translate; it removes itself"));
    plat::Time::setTimeScale(1);
    h.frames(5);
    ASSERT_TRUE(plat::SaveStore::shared().hasKey("LangNum"));
    EXPECT_EQ(manager.textes.size(), 3u);
    h.scene().destroy(h.object("Short"));
    h.frame();
    manager.ChangeLanguage(1);
    EXPECT_EQ(manager.textes.size(), 2u);
}
