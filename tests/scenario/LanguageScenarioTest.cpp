// The first run's interface language comes from the device (LANG, LANGUAGE, or --lang standing in
// for them) and is stored; later runs keep the player's choice.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/store/SaveStore.h"
#include "scenario/MenuRun.h"
#include "support/SaveFile.h"

namespace {

// The device's locale for the game started by one test: LANG set, LANGUAGE and LC_ALL unset.
class DeviceLocale {
  public:
    // Copies each variable's value before unsetting it, since the pointer from getenv may not
    // outlive a change to the environment. An unset variable is kept as nullopt, which is distinct
    // from one set to empty text.
    explicit DeviceLocale(const char* lang) {
        for (const char* name : {"LANG", "LANGUAGE", "LC_ALL"}) {
            const char* old = std::getenv(name);
            saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
            unsetenv(name);
        }
        // Null leaves all three variables unset, which is the device without any locale.
        if (lang) setenv("LANG", lang, 1);
    }
    // Puts the environment back as it was, so one case's locale does not leak into the next case
    // or test.
    ~DeviceLocale() {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
    }

  private:
    // The names are string literals, so the bare pointers stay valid for the object's whole life.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

}  // namespace

TEST(LanguageScenario, TheFirstRunTakesTheDevicesLanguage) {
    struct Case {
        const char* lang;  // LANG; null: unset
        const char* flag;  // --lang
        int langNum;
        const char* line;
    };
    // A language with no match (uk_UA) and no language at all both end at 0, but the log tells
    // them apart. A usable flag beats LANG; the unusable one in the last row falls back to ru_RU,
    // hence 1.
    const Case cases[] = {
        {"de_DE.UTF-8", "", 2, "first run: the device language \"de_DE\" selects interface language 2"},
        {"uk_UA.UTF-8", "", 0, "first run: the device language \"uk_UA\" selects interface language 0"},
        {"C.UTF-8", "", 0, "first run: the device language \"none\" selects interface language 0"},
        {nullptr, "", 0, "first run: the device language \"none\" selects interface language 0"},
        {"de_DE.UTF-8", "ja", 6, "first run: the device language \"ja\" selects interface language 6"},
        {"ru_RU.UTF-8", "Русский", 1,
         "--lang \"Русский\" is not a language code (such as de, ja or pt_BR); the device's own language is "
         "used"},
    };
    for (const Case& c : cases) {
        // A fresh folder per case means no stored LangNum, so each run counts as a first one.
        TempDir dir("ragroom-lang");
        DeviceLocale device(c.lang);
        MenuRun run{dir, {}, 30};
        run.lang = c.flag;
        const std::vector<std::string> log = run.play();
        // The fallback of -1 matches no expected number, so a missing row fails too.
        EXPECT_EQ(SaveFile(run.save()).intOr("LangNum", -1), c.langNum)
            << (c.lang ? c.lang : "no LANG") << " " << c.flag;
        EXPECT_EQ(countLines(log, c.line), 1) << c.line;
    }
}

TEST(LanguageScenario, AChosenLanguageHoldsOnTheNextRunWhateverTheDevice) {
    TempDir dir("ragroom-lang-choice");
    // German alone would give 2, so the 3 below can only come from the press.
    DeviceLocale device("de_DE.UTF-8");
    MenuRun choose{dir, {pressAt(0.5, "Lang3")}, 60};
    choose.name = "choose";
    choose.play();
    EXPECT_EQ(SaveFile(choose.save()).intOr("LangNum", -1), 3);
    // The same folder means the same save.db; the new name keeps this run's log and replay apart.
    MenuRun next{dir, {}, 30};
    next.name = "next";
    const std::vector<std::string> log = next.play();
    EXPECT_EQ(SaveFile(next.save()).intOr("LangNum", -1), 3);
    EXPECT_EQ(countLines(log, ">0"), 1);
    for (const std::string& line : log) EXPECT_EQ(line.find("first run:"), std::string::npos) << line;
}

TEST(LanguageScenario, TheWalletCountersGroupDigitsAsTheDevicesLanguageDoes) {
    struct Case {
        const char* lang;
        const char* flag;
        const char* shown;  // the coin counter's last text
    };
    // Russian groups with a no-break space, French with a narrow one. The ja row shows the flag
    // deciding over a German device: commas, not dots.
    const Case cases[] = {{"ru_RU.UTF-8", "", "1\u00a0234\u00a0567"},
                          {"de_DE.UTF-8", "", "1.234.567"},
                          {"fr_FR.UTF-8", "", "1\u202f234\u202f567"},
                          {"de_DE.UTF-8", "ja", "1,234,567"},
                          {"C.UTF-8", "", "1,234,567"}};
    for (const Case& c : cases) {
        TempDir dir("ragroom-culture");
        DeviceLocale device(c.lang);
        {
            // The inner block ends this store's life before the game opens the same file.
            plat::SaveStore store;
            ASSERT_TRUE(store.open(dir.file("save.db")));
            // Seven digits need two separators. LangNum is left out, so the language still comes
            // from the device.
            store.setInt("money", 1234567);
            store.save();
        }
        MenuRun run{dir, {}, 90};
        run.lang = c.flag;
        const std::vector<std::string> log = run.play();
        EXPECT_EQ(countLines(log, std::string("NumberFormat") + c.shown), 1) << c.lang << " " << c.flag;
    }
}
