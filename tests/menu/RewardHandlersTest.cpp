// The handlers that grant a video's reward when it ends: the arena's `Reward_Checker` (400 coins,
// a character, an item), `Reward_manager` (a countdown weapon, a boost video), and the wiring of a
// video button that runs the handler only for a video watched to the end.
#include <gtest/gtest.h>

#include "kick/ObgCompanion.h"
#include "menu/AdService.h"
#include "menu/MenuFixture.h"
#include "menu/Reward_400_Kik.h"
#include "menu/Reward_Checker.h"
#include "menu/Reward_manager.h"
#include "menu/Speed_Up.h"
#include "menu/Timer_buy_Weap.h"
#include "platform/services/Ads.h"
#include "platform/services/AdsManager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/core/Time.h"
#include "platform/ui/UiEvents.h"
#include "unlocks/Pers_Controller.h"

namespace {

using Entries = std::vector<plat::SaveStore::Entry>;

// These two handlers are what a video button runs when its video ends. The tests put a pending
// request in the save store, either through the game's own request methods or by hand, then call
// the handler directly in place of a finished video. What it granted is read from the store, the
// panels and the log. The reference is valid only while the MenuScene lives.
Reward_Checker& checker(MenuScene& s) { return *s.h.get<Reward_Checker>("Systems/RewardChecker"); }
Reward_manager& manager(MenuScene& s) { return *s.h.get<Reward_manager>("Systems/RewardManager"); }

}  // namespace

// Requests left from an earlier run are stored before the scripts start, and the start must drop
// them. The fallback of -1 tells a stored 0 from a missing key.
TEST(RewardChecker, TheArenaStartsWithNoPendingCoinsOrUnlock) {
    MenuScene s("arena_rewards.json");
    s.store().setInt("+400_Reward", 1);
    s.store().setInt("Person_Reward", 2);
    s.start();
    EXPECT_EQ(s.store().getInt("+400_Reward", -1), 0);
    EXPECT_EQ(s.store().getInt("Person_Reward", -1), 0);
}

// One close grants one reward. With coins and an item both pending, the first call pays the coins
// and leaves Person_Reward at 2; the second finds no coin request and grants the item.
TEST(RewardChecker, FourHundredCoinsComeFirstAndTheItemThatAlsoWaitedIsGrantedByTheNextVideo) {
    MenuScene s("arena_rewards.json");
    s.start();
    s.store().setInt("money", 20);
    // Character 1 costs more than the 20 coins in the store, so the attempt opens the panel that
    // the payment must later close.
    s.h.get<Pers_Controller>("Systems/Characters")->Buy_Pers(1);
    ASSERT_TRUE(s.shown("Canvas/NotEnough"));
    s.h.get<ObgCompanion>("Systems/Items")->ExampleOpenRewardAd(1);
    s.h.get<Reward_400_Kik>("Systems/Reward400")->ExampleOpenRewardAd(0);
    EXPECT_FLOAT_EQ(plat::Time::timeScale(), 0) << "the request pauses the game";
    EXPECT_EQ(s.store().getInt("+400_Reward"), 1);

    checker(s).Close_Rewarded();
    EXPECT_FLOAT_EQ(plat::Time::timeScale(), 1);
    // 20 coins plus the 400 of the reward.
    EXPECT_EQ(s.store().getInt("money"), 420);
    // The refresher holds the new balance too, so the payment reached the counter and not just the
    // store.
    EXPECT_EQ(s.h.get<_ScoreUpdateCounter>("Systems/CoinRefresher")->a, 420);
    EXPECT_FALSE(s.shown("Canvas/NotEnough")) << "the coins close the panel that said they were short";
    EXPECT_EQ(s.store().getInt("+400_Reward", -1), 0);
    EXPECT_EQ(s.store().getInt("Person_Reward"), 2) << "the item waits for the next close";
    EXPECT_FALSE(s.store().hasKey("BuyObg1"));

    checker(s).Close_Rewarded();
    EXPECT_TRUE(s.store().hasKey("BuyObg1"));
    EXPECT_FALSE(s.shown("Canvas/ItemLock1"));
    EXPECT_EQ(s.store().getInt("Person_Reward", -1), 0);
    EXPECT_TRUE(plat::Log::contains("Person_Reward  =  2"));
    EXPECT_EQ(s.store().getInt("money"), 420) << "no second payment";
}

TEST(RewardChecker, APendingCharacterIsGrantedThroughTheCharacterPanel) {
    MenuScene s("arena_rewards.json");
    s.start();
    // Names character 1 for the panel; the kind of reward is set by the next line, and the handler
    // needs both to write BuyPers1.
    s.h.get<Pers_Controller>("Systems/Characters")->ExampleOpenRewardAd(1);
    s.store().setInt("Person_Reward", 1);  // nothing in the game writes 1; the handler still knows it
    checker(s).Close_Rewarded();
    EXPECT_TRUE(s.store().hasKey("BuyPers1"));
    EXPECT_FALSE(s.shown("Canvas/Lock1"));
    EXPECT_EQ(s.store().getInt("Person_Reward", -1), 0);
    EXPECT_TRUE(plat::Log::contains("Person_Reward  =  1"));
}

// A value the handler does not know is logged and left as it is, neither granted nor reset to 0.
// The time scale must return to 1 in each case, or the game would stay paused after the video.
TEST(RewardChecker, AVideoWithNothingOrSomethingUnknownPendingOnlyRestoresTheTimeScale) {
    const struct {
        const char* name;
        int coins, unlock;
        const char* logged;
    } cases[] = {
        {"nothing pending", 0, 0, nullptr},
        {"a foreign unlock", 0, 9, "\"Person_Reward\" holds 9, which names no reward; nothing is granted"},
        {"a foreign coin request", 3, 0, "\"+400_Reward\" holds 3, which is no request; no coins are paid"}};
    for (const auto& c : cases) {
        MenuScene s("arena_rewards.json");
        s.start();
        s.store().setInt("+400_Reward", c.coins);
        s.store().setInt("Person_Reward", c.unlock);
        // Taken after both requests are written, so comparing all entries later shows a change to
        // any key, the two pending ones included.
        const Entries before = s.store().entries();
        plat::Time::setTimeScale(0);
        checker(s).Close_Rewarded();
        EXPECT_FLOAT_EQ(plat::Time::timeScale(), 1) << c.name;
        EXPECT_EQ(s.store().entries(), before) << c.name;
        if (c.logged) {
            EXPECT_TRUE(plat::Log::contains(c.logged)) << c.name;
        }
    }
}

// Goes through the real button, so it covers the wiring as well as the handler. A cut video and a
// missing ad service must both pay nothing, restore the time scale and clear the request; a
// request left at 1 would be paid by the next video.
TEST(RewardChecker, TheFourHundredCoinButtonPaysOnlyForAVideoWatchedToTheEnd) {
    const struct {
        const char* name;
        bool ads, watched;
        int money;
    } cases[] = {
        {"watched", true, true, 400}, {"closed early", true, false, 0}, {"no ad service", false, false, 0}};
    for (const auto& c : cases) {
        MenuScene s("arena_rewards.json");
        plat::Ads::setMode(plat::AdsMode::Scripted);
        // The fixture has no AdService of its own, so the rows that need one add it here, before
        // the other scripts start.
        if (c.ads) {
            plat::SceneObject* service = s.h.scene().createObject("AdService");
            service->add<AdService>();
            s.h.scene().activateNewObjects({service});
        }
        s.start();
        ASSERT_TRUE(plat::UiEvents::clickByName(s.h.scene(), "Video400")) << c.name;
        if (c.ads) {
            ASSERT_EQ(plat::Ads::current()->showing(), plat::AdKind::Rewarded) << c.name;
            EXPECT_FLOAT_EQ(plat::Time::timeScale(), 0) << c.name << ": paused while the video shows";
            if (c.watched)
                plat::Ads::current()->completeShowing();
            else
                plat::Ads::current()->closeShowing();
            // The end of the video is given one frame to reach the handler before the results are
            // read.
            s.h.frame();
        }
        EXPECT_FLOAT_EQ(plat::Time::timeScale(), 1) << c.name;
        EXPECT_EQ(s.store().getInt("money"), c.money) << c.name;
        EXPECT_EQ(s.store().getInt("+400_Reward", -1), 0) << c.name << ": no later video pays a cut one";
    }
}

// The first close unlocks weapon 1, hides its lock and plays the sparks. Video_ADS then stays at
// 2, so the second close, meant for boost option 3, goes through the weapon branch again and
// rewrites the same key, which does no harm as the weapon is already owned.
TEST(RewardManager, AWeaponVideoUnlocksItsWeaponAndEveryLaterCloseRewritesThatKeyAndCountsItsBoostVideo) {
    MenuScene s("boost.json");
    s.start();
    s.h.get<Timer_buy_Weap>("Systems/Timer1")->Video_ADS(1);
    manager(s).Close_Video_Ads();
    EXPECT_TRUE(s.store().hasKey("BuyWeapon1"));
    EXPECT_FALSE(s.shown("Canvas/WeaponLock1"));
    EXPECT_TRUE(s.h.get<plat::ParticleSystem>("Effects/Sparks")->isPlaying());

    auto& boost = *s.h.get<Speed_Up>("Systems/Boost");
    boost.Reward_Play(3);
    manager(s).Close_Video_Ads();
    // Only the second close counts here: option 3 was chosen after the first one.
    EXPECT_EQ(boost.Curnumber_VideoAd[3], 1);
    EXPECT_TRUE(plat::Log::contains("X_Speed"));
    EXPECT_EQ(s.store().getInt("Video_ADS"), 2) << "never reset once written";
}

// Options 1 to 3 are counted and logged, 6 is counted without the log line, and 0, 4 and 5 do
// nothing. A fresh scene for each row keeps one row's count out of the next.
TEST(RewardManager, OnlyBoostOptionsOneToThreeAndAboveFiveAreCounted) {
    const struct {
        int option;
        bool counted, logged;
    } cases[] = {{1, true, true},   {3, true, true},  {4, false, false},
                 {5, false, false}, {6, true, false}, {0, false, false}};
    for (const auto& c : cases) {
        MenuScene s("boost.json");
        s.start();
        s.store().setInt("X2", c.option);
        manager(s).Close_Video_Ads();
        auto& boost = *s.h.get<Speed_Up>("Systems/Boost");
        // A counted video shows up either as a running boost or as a raised counter, and either
        // will do. The option is used as an index, so the table must hold only values that the
        // counters have a place for.
        const bool counted = boost.Play_Bust || boost.Curnumber_VideoAd[static_cast<size_t>(c.option)] > 0;
        EXPECT_EQ(counted, c.counted) << c.option;
        EXPECT_EQ(plat::Log::contains("X_Speed"), c.logged) << c.option;
    }
}

// The skip has to clear both requests itself, because the handler for a watched video cannot tell
// which video a pending value came from.
TEST(RewardManager, AVideoClosedEarlyDropsThePendingWeaponAndBoostSoNoLaterVideoGrantsThem) {
    MenuScene s("boost.json");
    s.start();
    s.h.get<Timer_buy_Weap>("Systems/Timer1")->Video_ADS(1);
    s.store().setInt("X2", 1);
    manager(s).Close_Skipped();
    manager(s).Close_Video_Ads();  // a later video watched for something else
    EXPECT_FALSE(s.store().hasKey("BuyWeapon1"));
    EXPECT_FALSE(s.h.get<Speed_Up>("Systems/Boost")->Play_Bust);
}

// Each row spoils one value and expects the message that names it. Kind 2 asks for a weapon, so
// ids 5 and -1 are refused as weapons, while 7 is refused as a kind. The last two rows use kind 0,
// so that only the boost option is at fault.
TEST(RewardManager, PendingValuesThatNameNothingAreLoggedAndWriteNothing) {
    const struct {
        int kind, id, option;
        const char* logged;
    } cases[] = {{2, 5, 0, "\"Index_Reward\" holds 5, which names no weapon; nothing is unlocked"},
                 {2, -1, 0, "\"Index_Reward\" holds -1, which names no weapon; nothing is unlocked"},
                 {7, 0, 0, "\"Video_ADS\" holds 7, which names no reward; nothing is unlocked"},
                 {0, 0, -3, "\"X2\" holds -3, which names no boost option; no video is counted"},
                 {0, 0, 40, "Close_reward(40) names no boost option"}};
    for (const auto& c : cases) {
        MenuScene s("boost.json");
        s.start();
        s.store().setInt("Video_ADS", c.kind);
        s.store().setInt("Index_Reward", c.id);
        s.store().setInt("X2", c.option);
        const Entries before = s.store().entries();
        // Drops the lines logged so far, so the expected text can only come from the close below.
        plat::Log::clearRecent();
        manager(s).Close_Video_Ads();
        // The bad values themselves stay in the store as well; they are reported, not repaired.
        EXPECT_EQ(s.store().entries(), before) << c.logged;
        EXPECT_TRUE(logHas(c.logged)) << c.logged;
    }
}

// The scene holds the manager alone, with nothing for it to find. The weapon key is still written,
// since that needs only the store, while the boost request stays at 2 instead of being used up.
TEST(RewardManager, ASceneWithoutCountdownsOrBoostStillUnlocksTheWeaponAndSkipsTheRest) {
    SceneHarness h(R"({"objects": [{"name": "Rewards", "components": [{"type": "Reward_manager"}]}]})");
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frame();
    plat::SaveStore::shared().setInt("Video_ADS", 2);
    plat::SaveStore::shared().setInt("Index_Reward", 3);
    plat::SaveStore::shared().setInt("X2", 2);
    h.get<Reward_manager>("Rewards")->Close_Video_Ads();
    EXPECT_TRUE(plat::SaveStore::shared().hasKey("BuyWeapon3"));
    EXPECT_EQ(plat::SaveStore::shared().getInt("X2"), 2) << "kept for a scene that has the boost";
}
