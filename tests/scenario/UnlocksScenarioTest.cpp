// The arena's unlocks played by the real program from the menu, with scripted ads, checked in the
// save file afterwards: characters bought for coins and crystals and then played, the not-enough
// panel, video unlocks, the 400-coin video, weapons that unlock by countdown under the boost,
// prizes and shop purchases showing as open, and saved values that name nothing.
#include <gtest/gtest.h>

#include "scenario/UnlockRun.h"

namespace {

const long long kKnifeCoins = templateNumber("knife", "WeaponKick", "scoreDecrease");

// The coins that hits paid in a run: every rise of the logged coin balance.
long long coinsFromHits(const UnlockRun& run) {
    long long paid = 0;
    for (const Payout& p : payouts(run.log))
        if (p.coins > 0) paid += p.coins;
    return paid;
}

}  // namespace

TEST(UnlockScenario, ACharacterBoughtForCoinsOrCrystalsIsChosenAndThenTakesTheHits) {
    const struct {
        const char* name;
        const char* balanceKey;
        const char* panel;
        int id;
        const char* buy;
        const char* play;
        const char* key;
    } cases[] = {{"boxer for coins", "money", "Pers_Controller", 1, "BuyPers1", "PlayPers1", "BuyPers1"},
                 {"boxy for crystals", "Kristall", "Pers_Controller_Kr", 1, "BuyPersKr1", "PlayPersKr1",
                  "BuyPers_Prem1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const long long price = arenaNumbers(c.panel, "price").at(static_cast<size_t>(c.id));
        UnlockRun run;
        seedSave(run.save(), {{c.balanceKey, static_cast<int>(price) + 7}});
        std::vector<std::string> events{press(0.5, c.buy), press(0.8, c.play)};
        for (const std::string& e : throwAt(1.2)) events.push_back(e);
        run.play(events, 4);
        EXPECT_TRUE(run.has(c.key));
        EXPECT_EQ(run.number("Pers_ID"), c.id);
        EXPECT_EQ(run.logged("take"), 1);
        const long long coins = std::string(c.balanceKey) == "money" ? 7 : 0;
        EXPECT_EQ(run.number(c.balanceKey), 7 + (coins ? coinsFromHits(run) : 0));
        const long long earned = run.number("+moneyOnGame");
        EXPECT_GT(earned, 0) << "the knife hit the chosen character";
        EXPECT_EQ(earned % kKnifeCoins, 0) << "only the knife paid";
    }
}

TEST(UnlockScenario, AShortBalanceShowsTheNotEnoughPanelAndTheSaveEndsAsIfNothingWasPressed) {
    const long long boxer = arenaNumbers("Pers_Controller", "price").at(1);
    const long long knight = arenaNumbers("Pers_Controller_Kr", "price").at(0);
    const std::vector<SeedRow> wallet{{"money", static_cast<int>(boxer) - 1},
                                      {"Kristall", static_cast<int>(knight) - 1}};
    UnlockRun pressed, untouched;
    seedSave(pressed.save(), wallet);
    seedSave(untouched.save(), wallet);
    pressed.play({press(0.5, "BuyPers1"), press(0.8, "BackCoinsChoice"), press(1.0, "BuyPersKr0"),
                  press(1.3, "BackCrystalsChoice"), press(1.6, "PlayPers0"), press(2.0, "LockSlot2"),
                  press(2.3, "BackCoinsGame")},
                 3);
    untouched.play({press(1.6, "PlayPers0")}, 3);
    EXPECT_EQ(pressed.rows(), untouched.rows());
    for (const char* back : {"BackCoinsChoice", "BackCrystalsChoice", "BackCoinsGame"})
        EXPECT_TRUE(pressed.pressed(back)) << back << ": the not-enough panel was up with its back button";
}

TEST(UnlockScenario, AWatchedVideoUnlocksTheCharacterOrItemItWasAskedForAndACutOneUnlocksNothing) {
    UnlockRun run;
    std::vector<std::string> events{press(0.4, "VideoPers2"), ad(0.8, "complete"),  // a character, watched
                                    press(1.2, "VideoPers3"), ad(1.5, "close"),     // another, cut short
                                    press(1.8, "PlayPers2"),  press(2.1, "Slot2"),  // still locked: its lock
                                    press(2.25, "BackCoinsGame"),                   // asks for coins
                                    press(2.4, "VideoSlot2"), ad(2.8, "complete"),  // the item, watched
                                    press(3.2, "VideoSlot1"), ad(3.5, "close"),     // another, cut short
                                    press(3.8, "Slot2")};
    for (const std::string& e : throwAt(4.2)) events.push_back(e);
    run.play(events, 7);
    EXPECT_TRUE(run.has("BuyPers2"));
    EXPECT_FALSE(run.has("BuyPers3"));
    EXPECT_EQ(run.number("Rewarded_kik_P"), 3)
        << "the cut video's request is simply replaced by the next one";
    EXPECT_EQ(run.number("Pers_ID"), 2) << "the unlocked character could be chosen";
    EXPECT_TRUE(run.has("BuyObg2"));
    EXPECT_FALSE(run.has("BuyObg1"));
    EXPECT_EQ(run.logged("Rewarded_Kik=    2"), 1);
    EXPECT_EQ(run.logged("Person_Reward  =  2"), 1);
    EXPECT_EQ(run.number("Person_Reward"), 0) << "the cut video left no request behind";
    // The lock lies over the slot: a press there reaches the lock, not the slot, until the video.
    EXPECT_EQ(run.logged("replay at 2.10 s: button \"Slot2\" is covered by \"LockSlot2\""), 1);
    EXPECT_FALSE(run.mentions("replay at 3.80 s: button \"Slot2\" is")) << "the slot was open after the video";
    EXPECT_TRUE(run.pressed("BackCoinsGame")) << "the lock asked for coins the wallet does not have";
    const long long spear = templateNumber("spear", "WeaponKick", "scoreDecrease");
    const long long knife = templateNumber("knife", "WeaponKick", "scoreDecrease");
    EXPECT_GT(run.number("+moneyOnGame"), 0);
    // Until the spear is chosen, each press on a button also throws the knife of the first slot
    // from under it, as a player's press does; after that, the spear flies.
    // The K.O. bonus, when the hits fell the target, comes from no weapon.
    const long long knockOut =
        componentNumber(readAssetJson("scenes/arena.json"), "PlayerKick", "scoreDecrease").value_or(-1);
    bool spearHit = false;
    for (const Payout& p : payouts(run.log)) {
        if (p.coins == knockOut) continue;
        EXPECT_TRUE(p.coins == spear || p.coins == knife) << p.coins << " coins: some other weapon was thrown";
        spearHit |= p.coins == spear;
    }
    EXPECT_TRUE(spearHit) << "the spear, open at once, was thrown and hit";
}

TEST(UnlockScenario, TheFourHundredCoinVideoPaysOnlyWhenWatchedAndACutOneLeavesTheGameRunning) {
    const long long countdown =
        componentNumber(readAssetJson("scenes/arena.json"), "Timer_buy_Weap", "timeRemaining").value_or(-1);
    const struct {
        const char* name;
        const char* outcome;
        long long money;
    } cases[] = {{"watched", "complete", 400}, {"closed early", "close", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UnlockRun run;
        // The video pauses the game; the countdown weapon unlocks only if play went on after it.
        run.play({press(0.4, "Video400Choice"), ad(1.0, c.outcome), press(1.3, "PlayPers0")},
                 static_cast<double>(countdown) + 2.5);
        EXPECT_EQ(run.number("money", 0), c.money);
        EXPECT_EQ(run.number("+400_Reward"), 0);
        EXPECT_TRUE(run.has("BuyWeapon0")) << "the game ran on: the countdown finished";
    }
}

TEST(UnlockScenario,
     ACountdownUnlocksInItsTimeAtOneAndAQuarterTimesItUnderBoostLevelOneAndIsHeldUnderLevelSix) {
    const double countdown = static_cast<double>(
        componentNumber(readAssetJson("scenes/arena.json"), "Timer_buy_Weap", "timeRemaining").value_or(-1));
    constexpr double kArenaStarts = 0.12, kBoostStarts = 1.02;  // the arena opens from the menu at 0.1 s
    const double beforeBoost = kBoostStarts - kArenaStarts;
    const double heldFor = static_cast<double>(arenaNumbers("Speed_Up", "TimeF_M").at(6));
    const struct {
        const char* name;
        const char* option;  // none: no boost
        const char* activation;
        double unlocksAt;
    } cases[] = {
        {"no boost", nullptr, nullptr, kArenaStarts + countdown},
        {"level 1", "BoostOption1", "X_speed    1", kBoostStarts + (countdown - beforeBoost) / 1.25},
        {"level 6", "BoostOption6", "X_speed    6", kBoostStarts + heldFor + (countdown - beforeBoost)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> events{press(0.3, "PlayPers0")};
        if (c.option)
            events.insert(events.end(), {press(0.5, "BoostButton"), press(0.7, c.option), ad(1.0, "complete"),
                                         press(1.2, "CloseBoost")});
        for (const double cut : {c.unlocksAt - 0.4, c.unlocksAt + 0.4}) {
            UnlockRun run;
            run.play(events, cut);
            EXPECT_EQ(run.has("BuyWeapon0"), cut > c.unlocksAt) << "cut at " << cut << " s";
            if (c.activation) {
                EXPECT_EQ(run.logged(c.activation), 1);
            }
        }
    }
}

TEST(UnlockScenario, TheThreeVideoBoostCountsEachWatchedVideoAndStartsOnTheThird) {
    for (int videos = 1; videos <= 3; ++videos) {
        SCOPED_TRACE(videos);
        std::vector<std::string> events{press(0.3, "PlayPers0"), press(0.5, "BoostButton")};
        for (int v = 0; v < videos; ++v)
            events.insert(events.end(), {press(0.7 + v, "BoostOption3"), ad(1.0 + v, "complete")});
        UnlockRun run;
        run.play(events, 1.5 + videos);
        EXPECT_EQ(run.logged("X_Speed"), videos);
        EXPECT_EQ(run.number("X2"), videos < 3 ? 3 : 0) << "the option waits for its next video";
        EXPECT_EQ(run.number("Activ_Bust", 0), videos < 3 ? 0 : 1);
        EXPECT_EQ(run.number("Speed_Up_X=", 0), videos < 3 ? 0 : 3);
    }
}

TEST(UnlockScenario, PrizeAndShopUnlocksShowOpenAndALockedCharacterCannotBeChosen) {
    UnlockRun run;
    // What the wheel, the daily reward and the menu's item shop write.
    seedSave(run.save(), {{"BuyPers_Prem0", ""},
                          {"BuyPers_Prem1", ""},
                          {"BuyObg_Prem0", ""},
                          {"BuyObg_Prem1", ""},
                          {"BuyPers3", ""}});
    run.play(
        {press(0.3, "PlayPers4"), press(0.4, "BackCoinsChoice"), press(0.5, "BuyPersKr0"), press(0.6, "BuyPersKr1"),
         press(0.7, "BuyPers3"), press(0.9, "PlayPers3"), press(1.2, "LockGunSlot2"), press(1.3, "LockGunSlot1"), press(1.5, "Tab2"),
         press(1.6, "GunSlot2"), press(1.8, "GunSlot1")},
        3);
    for (const char* hidden : {"BuyPersKr0", "BuyPersKr1", "BuyPers3", "LockGunSlot2", "LockGunSlot1"})
        EXPECT_FALSE(run.pressed(hidden)) << hidden << " is open: its lock is not on screen";
    // The ninja's lock lies over its play button: the press opens the lock's coin panel instead.
    EXPECT_EQ(run.logged("replay at 0.30 s: button \"PlayPers4\" is covered by \"BuyPers4\""), 1);
    EXPECT_TRUE(run.pressed("BackCoinsChoice"));
    EXPECT_EQ(run.number("Pers_ID"), 3) << "the locked ninja was refused and the choice stayed on screen";
    EXPECT_TRUE(run.pressed("PlayPers3"));
    EXPECT_FALSE(run.mentions("slot 2 is locked"));
    EXPECT_FALSE(run.mentions("gun slot 1 is locked"));
    EXPECT_EQ(run.number("Kristall", 0), 0);
}

TEST(UnlockScenario, SavedValuesThatNameNoCharacterOrWeaponAreLoggedAndWriteNothing) {
    UnlockRun run;
    seedSave(run.save(), {{"Pers_ID", 42}, {"Video_ADS", 2}, {"Index_Reward", 77}});
    run.play(
        {press(0.3, "PlayPers0"), press(0.5, "BoostButton"), press(0.7, "BoostOption1"), ad(1.0, "complete")},
        2);
    EXPECT_EQ(run.logged("\"Index_Reward\" holds 77, which names no weapon; nothing is unlocked"), 1);
    EXPECT_FALSE(run.has("BuyWeapon77"));
    EXPECT_EQ(run.logged("X_speed    1"), 1) << "the boost video still counts";
    EXPECT_EQ(run.number("Pers_ID"), 0) << "the choice replaced the stored id that named no character";
}

TEST(UnlockScenario, ACharacterBoughtInTheMenusItemShopIsOpenOnTheArenasCoinPanel) {
    UnlockRun run;
    seedSave(run.save(), {{"Kristall", 100}});
    // The shop's entry 3 grants character 3 (its ObgTakeReward), the robot of the arena's coin panel.
    // The characters' row lies below the list's view at first: a press on the bottom of its scroll
    // bar brings it up.
    run.play({press(0.2, "ShopButton"), R"({"t": 0.35, "pointer": "down", "x": 1201, "y": 615})",
              R"({"t": 0.4, "pointer": "up", "x": 1201, "y": 615})", press(0.5, "BuyEntry3"), press(0.8, "ShopBack"),
              press(1.0, "PlayArena"), press(1.4, "BuyPers3"), press(1.6, "PlayPers3")},
             2.5, false);
    EXPECT_TRUE(run.pressed("BuyEntry3"));
    EXPECT_TRUE(run.has("BuyPers3"));
    EXPECT_FALSE(run.pressed("BuyPers3")) << "no lock over the robot in the arena";
    EXPECT_EQ(run.number("Pers_ID"), 3);
    EXPECT_EQ(run.number("money", 0), 0) << "nothing was charged in the arena";
}
