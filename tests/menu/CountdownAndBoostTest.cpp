// Weapons that unlock by countdown, and the boost that speeds the countdowns up or holds them.
#include <gtest/gtest.h>

#include <memory>
#include <variant>
#include <vector>

#include "menu/MenuFixture.h"
#include "menu/Speed_Up.h"
#include "menu/Timer_buy_Weap.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/UiImage.h"

namespace {

// The tests compare colours with plain equality, so these components have to match the ones the
// scripts set, including the division for the green part.
constexpr plat::Color kGold{1, 215.0f / 255.0f, 0, 1};
constexpr plat::Color kWhite{1, 1, 1, 1};

Speed_Up& boost(MenuScene& s) { return *s.h.get<Speed_Up>("Systems/Boost"); }

// A saved entry holds one of these three types in a variant. The overloads let a visitor write any
// of them back with its own type, and a further type would need its own overload to compile.
void setEntry(plat::SaveStore& store, const std::string& key, int32_t v) { store.setInt(key, v); }
void setEntry(plat::SaveStore& store, const std::string& key, float v) { store.setFloat(key, v); }
void setEntry(plat::SaveStore& store, const std::string& key, const std::string& v) { store.setString(key, v); }

// Credits `videos` watched videos to a boost option, the way the reward handler does.
void watchFor(MenuScene& s, int option, int videos = 1) {
    // The option has to be chosen first, as the player does before the video. After that, each
    // closed video counts one towards it until the option has enough to start.
    boost(s).Reward_Play(option);
    for (int i = 0; i < videos; ++i) boost(s).Close_reward(option);
}

}  // namespace

TEST(Countdown, TheClockShowsWholeMinutesAndSecondsWithTwoDigitsEach) {
    // Fractions are cut, not rounded: 65.9 s is 1 minute and 5 seconds, and 3599.9 s stays at
    // 59:59 instead of turning into 60:00.
    const struct {
        float seconds;
        const char* shown;
    } cases[] = {{65.9f, "01:05"}, {10, "00:10"},  {0.4f, "00:00"},
                 {0, "00:00"},     {600, "10:00"}, {3599.9f, "59:59"}};
    for (const auto& c : cases) EXPECT_EQ(Timer_buy_Weap::clockText(c.seconds), c.shown) << c.seconds;
}

TEST(Countdown, TheStoredBoostSetsHowFastCountdownsRun) {
    // The factor multiplies the passing time: 1 is normal speed and 0 holds the countdown. With
    // the active value 1, levels 1 to 4 speed it up and level 5 holds it. The value 2 holds it
    // whatever level is listed here, and 0 or 7 leaves it at normal speed.
    const struct {
        int active, level;
        float factor;
    } cases[] = {{0, 3, 1}, {1, 1, 1.25f}, {1, 2, 2}, {1, 3, 3}, {1, 4, 4},
                 {1, 5, 0}, {1, 0, 0},     {2, 1, 0}, {2, 6, 0}, {7, 2, 1}};
    for (const auto& c : cases) {
        plat::SaveStore::shared().setInt("Activ_Bust", c.active);
        plat::SaveStore::shared().setInt("Speed_Up_X=", c.level);
        EXPECT_FLOAT_EQ(Timer_buy_Weap::boostFactor(), c.factor) << c.active << "/" << c.level;
    }
    // This test builds no scene and writes straight to the shared store, so it clears away the
    // boost it left there.
    plat::SaveStore::shared().clearAll();
}

TEST(Countdown,
     ATenSecondCountdownUnlocksAfterTenSecondsEightUnderLevelOneFiveUnderLevelTwoAndNeverUnderLevelSix) {
    // The times sit just either side of the expected end: 10 / 1.25 = 8 s for level 1 and 10 / 2 =
    // 5 s for level 2. The held case runs 25 s at once, and its second run is then 0 s long.
    const struct {
        const char* name;
        int option;  // 0: no boost
        double before, after;
    } cases[] = {{"no boost", 0, 9.9, 10.2},
                 {"level 1", 1, 7.9, 8.2},
                 {"level 2", 2, 4.9, 5.2},
                 {"level 6", 6, 25, 25}};
    for (const auto& c : cases) {
        MenuScene s("boost.json");
        s.start();
        if (c.option) watchFor(s, c.option);
        s.h.runFor(c.before);
        EXPECT_TRUE(s.shown("Canvas/WeaponLock0")) << c.name;
        // An unlocked weapon is recognised by its key being present, so the tests ask for the key
        // and not for a value.
        EXPECT_FALSE(s.store().hasKey("BuyWeapon0")) << c.name;
        s.h.runFor(c.after - c.before);
        const bool unlocks = c.option != 6;
        EXPECT_EQ(s.store().hasKey("BuyWeapon0"), unlocks) << c.name;
        EXPECT_EQ(s.shown("Canvas/WeaponLock0"), !unlocks) << c.name;
        EXPECT_EQ(plat::Log::contains("Time has run out!"), unlocks) << c.name;
        // Held: only the first frame, before the boost, counted.
        EXPECT_EQ(s.text("Canvas/Time0"), unlocks ? "00:00" : "00:09") << c.name;
    }
}

TEST(Countdown, AWeaponForVideosShowsForAdsInGoldAndNeverUnlocksByTime) {
    MenuScene s("boost.json");
    s.start();
    // Fifteen seconds are more than the ten the other weapon needs, so a time-based unlock would
    // have happened by now.
    s.h.runFor(15);
    EXPECT_EQ(s.text("Canvas/Time1"), "For ADS");
    EXPECT_EQ(s.h.get<plat::UiText>("Canvas/Time1")->color, kGold);
    EXPECT_FALSE(s.store().hasKey("BuyWeapon1"));
    EXPECT_TRUE(s.shown("Canvas/WeaponLock1"));

    s.h.get<Timer_buy_Weap>("Systems/Timer1")->Video_ADS(1);
    EXPECT_EQ(s.store().getInt("Video_ADS"), 2);
    EXPECT_EQ(s.store().getInt("Index_Reward", -1), 1);
}

TEST(Countdown, WeaponsUnlockedInAnEarlierVisitStartOpen) {
    MenuScene s("boost.json");
    // The key has to be stored before the scene starts, because the locks are set from the store
    // at that point.
    s.store().setString("BuyWeapon1", "");
    s.start();
    EXPECT_TRUE(s.shown("Canvas/WeaponLock0"));
    EXPECT_FALSE(s.shown("Canvas/WeaponLock1"));
}

TEST(Boost, AThreeVideoOptionCountsZeroOneTwoThirdsThenRunsItsLevelForItsDurationAndEndsClean) {
    MenuScene s("boost.json");
    s.start();
    EXPECT_EQ(s.text("Canvas/Count1"), "") << "an option of one video shows no count";
    EXPECT_EQ(s.text("Canvas/Count3"), "0/3");
    for (const char* label : {"Canvas/SpeedW0", "Canvas/SpeedW1", "Canvas/SpeedP0"})
        EXPECT_EQ(s.text(label), "") << label;
    EXPECT_EQ(s.h.get<plat::UiImage>("Canvas/Outline3")->color, kWhite);

    // Choosing the option stores its number under "X2". It stays there between the videos, so the
    // second and third are credited without choosing again.
    boost(s).Reward_Play(3);
    EXPECT_EQ(s.store().getInt("X2"), 3);
    boost(s).Close_reward(3);
    EXPECT_EQ(s.text("Canvas/Count3"), "1/3");
    boost(s).Close_reward(3);
    EXPECT_EQ(s.text("Canvas/Count3"), "2/3");
    EXPECT_EQ(s.store().getInt("X2"), 3) << "the next video counts for the option too";
    EXPECT_FALSE(boost(s).Play_Bust);
    boost(s).Close_reward(3);
    EXPECT_EQ(s.text("Canvas/Count3"), "");
    EXPECT_TRUE(boost(s).Play_Bust);
    // The default of -1 tells a stored 0 from a missing key, so this checks that the number was
    // really reset and not just absent.
    EXPECT_EQ(s.store().getInt("X2", -1), 0);
    EXPECT_EQ(s.store().getInt("Activ_Bust"), 1);
    EXPECT_EQ(s.store().getInt("Speed_Up_X="), 3);
    EXPECT_FLOAT_EQ(s.store().getFloat("Safety_Fl"), 30);
    EXPECT_TRUE(plat::Log::contains("X_speed    3"));
    EXPECT_EQ(s.text("Canvas/SpeedW0"), "3X");
    EXPECT_EQ(s.text("Canvas/SpeedW1"), "3X");
    EXPECT_EQ(s.text("Canvas/SpeedP0"), "");
    EXPECT_TRUE(s.shown("Canvas/BustPanel"));
    // All seven outlines are checked, so a second option left in gold would be noticed as well as
    // a missing highlight on the third.
    for (int level = 0; level < 7; ++level)
        EXPECT_EQ(s.h.get<plat::UiImage>("Canvas/Outline" + std::to_string(level))->color,
                  level == 3 ? kGold : kWhite)
            << level;

    // One frame takes a little off the 30 seconds, and the display cuts the fraction, so it
    // already reads 29.
    s.h.frame();
    EXPECT_EQ(s.text("Canvas/BoostTime"), "29");
    // Together with the frame before, this stops just short of 30 s, and the next 0.2 s carry the
    // boost over its end.
    s.h.runFor(29.9);
    EXPECT_TRUE(boost(s).Play_Bust);
    s.h.runFor(0.2);
    EXPECT_FALSE(boost(s).Play_Bust);
    EXPECT_EQ(s.text("Canvas/BoostTime"), "30") << "the full duration shows again";
    EXPECT_FALSE(s.shown("Canvas/BustPanel"));
    EXPECT_EQ(s.store().getInt("Activ_Bust", -1), 0);
    EXPECT_FLOAT_EQ(s.store().getFloat("Safety_Fl", -1), 0);
    EXPECT_EQ(s.text("Canvas/SpeedW0"), "");
    EXPECT_EQ(s.h.get<plat::UiImage>("Canvas/Outline3")->color, kWhite);
    EXPECT_FLOAT_EQ(boost(s).TimeF_M[3], 30) << "the option can run again for its full time";
}

TEST(Boost, EachLevelWritesItsMultiplierOnItsOwnLabelsInThePlayersNumberFormat) {
    const struct {
        // Options 1 and 4 write on the weapon labels and option 6 on the character label. Option 5
        // holds the countdowns and has no multiplier, so both stay empty. The Russian format needs
        // a comma in 1,5X.
        int option, active;
        const char* weapons;
        const char* characters;
        const char* culture;
    } cases[] = {{1, 1, "1.5X", "", "en"}, {1, 1, "1,5X", "", "ru"}, {4, 1, "4X", "", "en"},
                 {5, 1, "", "", "en"},     {6, 2, "", "1.5X", "en"}, {6, 2, "", "1,5X", "ru"}};
    for (const auto& c : cases) {
        // The number format is global, so it is set before the scene is built and put back to
        // English after the loop.
        plat::NumberFormat::setCulture(c.culture);
        MenuScene s("boost.json");
        s.start();
        watchFor(s, c.option);
        EXPECT_EQ(s.store().getInt("Activ_Bust"), c.active) << c.option;
        EXPECT_EQ(s.text("Canvas/SpeedW0"), c.weapons) << c.option << " " << c.culture;
        EXPECT_EQ(s.text("Canvas/SpeedP0"), c.characters) << c.option << " " << c.culture;
    }
    plat::NumberFormat::setCulture("en");
}

TEST(Boost, ChoosingAnOptionWhileABoostRunsShowsTheNoticeForAFrameAndOneRealSecondAndRecordsNothing) {
    MenuScene s("boost.json");
    s.start();
    EXPECT_FALSE(s.shown("Canvas/HaveBust"));
    watchFor(s, 1);
    boost(s).Reward_Play(3);
    EXPECT_TRUE(s.shown("Canvas/HaveBust"));
    // The first boost left "X2" at 0 when it started. A refused choice must not write 3 there, or
    // the next video would be credited to an option that was turned down.
    EXPECT_EQ(s.store().getInt("X2"), 0);
    EXPECT_EQ(boost(s).id_Bust, 1);
    plat::Time::setTimeScale(0);  // real time: a paused game still hides the notice
    // The pair of runs brackets the notice's one second: it is still shown at 0.9 s and gone by
    // 1.1 s, with game time standing still throughout.
    s.h.runFor(0.9);
    EXPECT_TRUE(s.shown("Canvas/HaveBust"));
    s.h.runFor(0.2);
    EXPECT_FALSE(s.shown("Canvas/HaveBust"));
    plat::Time::setTimeScale(1);
}

TEST(Boost, TheBoostCountdownStandsStillWhileTheGameIsPaused) {
    MenuScene s("boost.json");
    s.start();
    watchFor(s, 5);  // 10 s, level 5: holds the weapon countdowns
    plat::Time::setTimeScale(0);
    // The pause lasts twice the boost's 10 s, so a boost counting real time would be over long
    // before the game resumes.
    s.h.runFor(20);
    EXPECT_TRUE(boost(s).Play_Bust);
    plat::Time::setTimeScale(1);
    s.h.runFor(10.2);
    EXPECT_FALSE(boost(s).Play_Bust);
    EXPECT_FALSE(s.store().hasKey("BuyWeapon0")) << "the weapon countdown was held all along";
}

TEST(Boost, ABoostLeftMarkedAsRunningByAnEarlierVisitEndsWhenThePanelStarts) {
    MenuScene s("boost.json");
    // These entries mark a boost as running, but nothing is stored under "Bust_Left" or
    // "Bust_Option", so there is no remaining time for the panel to resume.
    s.store().setInt("Activ_Bust", 2);
    s.store().setInt("Speed_Up_X=", 6);
    s.store().setFloat("Safety_Fl", 30);
    s.start();
    EXPECT_EQ(s.store().getInt("Activ_Bust", -1), 0);
    EXPECT_FLOAT_EQ(s.store().getFloat("Safety_Fl", -1), 0);
    EXPECT_TRUE(plat::Log::contains(
        "a boost of level 6 was still marked as running from an earlier visit; it has ended"));
    // The weapon needs 10 s at normal speed, so its unlocking shows that the old level no longer
    // holds the countdown.
    s.h.runFor(10.2);
    EXPECT_TRUE(s.store().hasKey("BuyWeapon0")) << "the countdown is no longer held";
}

TEST(Boost, ARunningBoostCarriesOnAcrossAReloadWithTheSecondsItHadLeftAndStillEnds) {
    // The first visit is held by pointer so that its scene can be torn down completely before the
    // second one is built.
    auto first = std::make_unique<MenuScene>("boost.json");
    first->start();
    watchFor(*first, 3, 3);
    first->h.runFor(10);
    first.reset();  // the scene is left: Restart, Again, or the menu and back
    // The entries are copied out before the next scene is built and written back before it starts,
    // which carries the save from one visit to the other.
    std::vector<plat::SaveStore::Entry> kept = plat::SaveStore::shared().entries();

    MenuScene s("boost.json");
    // Ten seconds at triple speed already unlocked the first weapon in the earlier visit. Its key
    // is left out, or the new countdown's unlocking could not be seen.
    for (const auto& e : kept)
        if (e.key != "BuyWeapon0") std::visit([&](const auto& v) { setEntry(s.store(), e.key, v); }, e.value);
    s.start();
    EXPECT_TRUE(boost(s).Play_Bust);
    EXPECT_NEAR(boost(s).TimeF_M[3], 20, 0.1) << "the ten seconds spent in the first visit are gone, no more";
    EXPECT_EQ(s.text("Canvas/SpeedW0"), "3X");
    EXPECT_TRUE(s.shown("Canvas/BustPanel"));
    // The new visit's 10 s countdown still runs three times as fast.
    s.h.runFor(3.2);
    // A 10 s countdown at three times the speed ends after about 3.33 s: 3.2 s count as 9.6, and
    // 3.5 s count as 10.5.
    EXPECT_FALSE(s.store().hasKey("BuyWeapon0"));
    s.h.runFor(0.3);
    EXPECT_TRUE(s.store().hasKey("BuyWeapon0"));
    // The second visit has now run 3.2 + 0.3 + 16.3 = 19.8 s of the 20 that were left. The last
    // 0.4 s take it past the end.
    s.h.runFor(16.3);
    EXPECT_TRUE(boost(s).Play_Bust);
    s.h.runFor(0.4);
    EXPECT_FALSE(boost(s).Play_Bust) << "the boost ends when its bought seconds are spent";
    EXPECT_EQ(s.store().getInt("Activ_Bust", -1), 0);
    EXPECT_FALSE(s.store().hasKey("Bust_Left"));
    EXPECT_FALSE(s.store().hasKey("Bust_Option"));
    EXPECT_FLOAT_EQ(boost(s).TimeF_M[3], 30) << "the option can run again for its full time";
}

TEST(Boost, OptionsThatDoNotExistAreLoggedAndChangeNothing) {
    MenuScene s("boost.json");
    s.start();
    const auto before = s.store().entries();
    // The scene has options 0 to 6, so 7 is the first number past the end. The store is compared
    // as a whole, which also catches an entry written under an unexpected key.
    boost(s).Reward_Play(7);
    boost(s).Close_reward(-1);
    boost(s).Close_reward(40);
    EXPECT_EQ(s.store().entries(), before);
    EXPECT_FALSE(boost(s).Play_Bust);
}
