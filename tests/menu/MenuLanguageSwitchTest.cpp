// A language switch on the real menu: the chip of the language in use stands out from the rest, and
// the house banner speaks the new language at once, not from the next start.
#include <gtest/gtest.h>

#include <string>

#include "platform/services/Ads.h"
#include "platform/text/DeviceLanguage.h"
#include "platform/ui/UiImage.h"
#include "support/SceneHarness.h"
#include "support/SceneText.h"

namespace {

// The one chip whose colour differs from all the others, or -1 when none or several stand out.
int markedChip(SceneHarness& menu) {
    constexpr int kChips = 8;
    plat::Color colors[kChips];
    for (int n = 0; n < kChips; ++n)
        colors[n] = menu.get<plat::UiImage>("Canvas/Main/Languages/Lang" + std::to_string(n))->color;
    int marked = -1;
    for (int n = 0; n < kChips; ++n) {
        int matches = 0;
        for (int m = 0; m < kChips; ++m) matches += colors[n] == colors[m] ? 1 : 0;
        if (matches == 1) {
            if (marked >= 0) return -1;
            marked = n;
        }
    }
    return marked;
}

struct GermanDevice {
    GermanDevice() { plat::DeviceLanguage::setOverride(*plat::DeviceLanguage::parse("de_DE")); }
    ~GermanDevice() { plat::DeviceLanguage::clearOverride(); }
};

}  // namespace

TEST(MenuLanguageSwitch, TheChipOfTheLanguageInUseIsMarkedAndTheMarkFollowsASwitch) {
    GermanDevice device;
    SceneHarness menu(sceneText("menu.json"));
    ASSERT_TRUE(menu.loaded()) << menu.error();
    menu.frames(6);  // the device's language is applied after a moment
    EXPECT_EQ(markedChip(menu), 2) << "German, from the device";
    ASSERT_TRUE(menu.click("Lang6"));
    EXPECT_EQ(markedChip(menu), 6);
    ASSERT_TRUE(menu.click("Lang0"));
    EXPECT_EQ(markedChip(menu), 0);
}

TEST(MenuLanguageSwitch, TheBannerSpeaksThePickedLanguageFromTheSwitchOn) {
    GermanDevice device;
    SceneHarness menu(sceneText("menu.json"));
    ASSERT_TRUE(menu.loaded()) << menu.error();
    menu.frames(6);
    ASSERT_NE(plat::Ads::current(), nullptr) << "the menu's ad service shows a banner";
    EXPECT_EQ(plat::Ads::current()->language(), "de");
    ASSERT_TRUE(menu.click("Lang3"));
    EXPECT_EQ(plat::Ads::current()->language(), "fr");
    ASSERT_TRUE(menu.click("Lang7"));
    EXPECT_EQ(plat::Ads::current()->language(), "zh");
}
