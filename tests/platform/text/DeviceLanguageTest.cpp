// The device language: locale names as systems write them, and where they are read from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/text/DeviceLanguage.h"

using plat::DeviceLanguage;
using plat::LocaleTag;

namespace {

// Sets (or, with null, removes) an environment variable for one test and puts it back afterwards.
class EnvVar {
  public:
    // Keeps the name as a pointer, so it has to outlive the object; the tests pass literals.
    EnvVar(const char* name, const char* value) : name_(name) {
        // Copied, because setenv may invalidate the text getenv points to.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvVar() {
        // An empty optional means the variable was unset, which differs from being set to nothing.
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

// The encoding after the dot and the modifier after @ are dropped, so "sr_RS@latin" has no script.
// Letter case is normalised: "EN" gives "en" and "hans" gives "Hans".
TEST(DeviceLanguage, ParsesLocaleNamesAsSystemsWriteThem) {
    struct Case {
        const char* text;
        const char* language;
        const char* script;
        const char* region;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", "de", "", "DE"}, {"pt-BR", "pt", "", "BR"}, {"zh_Hant_TW", "zh", "Hant", "TW"},
        {"sr_RS@latin", "sr", "", "RS"}, {"EN", "en", "", ""},      {"es_419", "es", "", "419"},
        {"zh-hans", "zh", "Hans", ""},   {"C", "", "", ""},         {"C.UTF-8", "", "", ""},
        {"POSIX", "", "", ""},
    };
    for (const Case& c : cases) {
        const std::optional<LocaleTag> tag = DeviceLanguage::parse(c.text);
        // "C" and "POSIX" parse successfully into an empty tag, whereas malformed names give no
        // tag at all.
        ASSERT_TRUE(tag) << c.text;
        EXPECT_EQ(tag->language, c.language) << c.text;
        EXPECT_EQ(tag->script, c.script) << c.text;
        EXPECT_EQ(tag->region, c.region) << c.text;
    }
    for (const char* bad : {"", "klingon", "d", "de_DEUTSCHLAND", "1234", "de__DE", "../etc"})
        EXPECT_FALSE(DeviceLanguage::parse(bad)) << bad;
}

TEST(DeviceLanguage, ComesFromTheEnvironmentAndCOrPosixNameNone) {
    struct Case {
        const char* language;  // LANGUAGE, null: unset
        const char* lang;      // LANG, null: unset
        const char* expected;
    };
    // A LANG that names a language wins over LANGUAGE, so "ru" is expected despite "fr:de". With C
    // or POSIX in LANG, the first entry of LANGUAGE is taken.
    const Case cases[] = {
        {nullptr, "de_DE.UTF-8", "de"}, {nullptr, "C.UTF-8", ""},
        {nullptr, nullptr, ""},         {nullptr, "POSIX", ""},
        {"ja", "POSIX", "ja"},          {"fr:de", "ru_RU.UTF-8", "ru"},  // LANG is the system's own choice
        {"fr:de", "C.UTF-8", "fr"},
    };
    // LC_ALL takes precedence over LANG by convention, so a value from the machine running the
    // test could change the results.
    EnvVar noAll("LC_ALL", nullptr);
    for (const Case& c : cases) {
        EnvVar language("LANGUAGE", c.language);
        EnvVar lang("LANG", c.lang);
        EXPECT_EQ(DeviceLanguage::current().language, c.expected)
            << "LANGUAGE=" << (c.language ? c.language : "(unset)")
            << " LANG=" << (c.lang ? c.lang : "(unset)");
    }
}

TEST(DeviceLanguage, AnOverrideStandsInForTheDevice) {
    EnvVar lang("LANG", "de_DE.UTF-8");
    DeviceLanguage::setOverride(*DeviceLanguage::parse("ja_JP"));
    EXPECT_EQ(DeviceLanguage::current().icuName(), "ja_JP");
    // The override is shared by the whole process and would otherwise reach later tests.
    DeviceLanguage::clearOverride();
    EXPECT_EQ(DeviceLanguage::current().icuName(), "de_DE");
}
