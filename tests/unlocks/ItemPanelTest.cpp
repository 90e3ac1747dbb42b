// The item panels: open entries, buying with either currency, the not-enough panel in place of the
// game or sandbox interface, separate keys per mode and currency, the video unlock, and the round
// end that the arena's coin panel also carries.
#include <gtest/gtest.h>

#include "kick/ObgCompanion.h"
#include "kick/PlayerKick.h"
#include "platform/physics/HingeJoint.h"
#include "unlocks/ObgCompanion_Kr.h"
#include "unlocks/ObgCompanion_Kr_San.h"
#include "unlocks/ObgCompanion_San.h"
#include "unlocks/UnlockFixture.h"

namespace {

// Arena and sandbox item panels in one scene. The harness empties the store before the balances
// are written, and each test decides with createPanels which mode comes up and when, so keys can
// be put in place first.
struct Items {
    SceneHarness h{unlockFixture("items.json")};
    explicit Items(int money = 0, int crystals = 0) {
        EXPECT_TRUE(h.loaded()) << h.error();
        store().setInt("money", money);
        store().setInt("Kristall", crystals);
    }
    ObgCompanion& arena() { return *h.get<ObgCompanion>("Systems/Items"); }
    ObgCompanion_Kr& arenaKr() { return *h.get<ObgCompanion_Kr>("Systems/ItemsKr"); }
    ObgCompanion_San& sandbox() { return *h.get<ObgCompanion_San>("Sandbox/Items"); }
    ObgCompanion_Kr_San& sandboxKr() { return *h.get<ObgCompanion_Kr_San>("Sandbox/ItemsKr"); }
};

}  // namespace

TEST(ItemPanel, LockedEntriesShowTheirPriceOpenOnesShowNothingAndPrizesOpenArenaCrystalItems) {
    Items s;
    store().setString("BuyObg2", "");
    store().setString("BuyObg_Prem0", "");  // the wheel's prize
    store().setString("BuyObg_Prem1", "");  // the daily reward's
    createPanels(s.h, "Systems");
    EXPECT_EQ(ObgCompanion::instance.get(), &s.arena());
    EXPECT_EQ(ObgCompanion_Kr::instance.get(), &s.arenaKr());
    // Entry 0 is open without a key and 2 through its key, while 1 and 3 stay locked at 100 and
    // 300. Both crystal entries are open through prize keys.
    const struct {
        const char* entry;
        bool locked;
        const char* price;
    } entries[] = {{"0", false, ""},   {"1", true, "100"}, {"2", false, ""},
                   {"3", true, "300"}, {"Kr0", false, ""}, {"Kr1", false, ""}};
    for (const auto& e : entries) {
        const std::string id = e.entry;
        const std::string prefix = id.rfind("Kr", 0) == 0 ? "Canvas/Kr" : "Canvas/";
        // Only the last character is taken as the number, so entry ids in this table must be
        // single digits: Kr1 becomes Canvas/KrLock1 and 3 becomes Canvas/Lock3.
        const std::string n = id.substr(id.size() - 1);
        EXPECT_EQ(shown(s.h, prefix + "Lock" + n), e.locked) << id;
        EXPECT_EQ(labelText(s.h, prefix + "Price" + n), e.price) << id;
    }
}

TEST(ItemPanel, BuyingTakesThePriceAndAShortBalanceSwapsTheGameForTheNotEnoughPanelUntilBackGame) {
    Items s(100, 24);
    createPanels(s.h, "Systems");
    // 100 coins against a price of 100: the purchase goes through and leaves 0.
    s.arena().Buy_Weapon(1);
    EXPECT_EQ(store().getInt("money"), 0);
    EXPECT_TRUE(store().hasKey("BuyObg1"));
    EXPECT_FALSE(shown(s.h, "Canvas/Lock1"));
    EXPECT_EQ(labelText(s.h, "Canvas/Price1"), "");
    EXPECT_EQ(s.h.get<_ScoreUpdateCounter>("Systems/CoinRefresher")->a, 0)
        << "the coin counter counts down to 0";
    EXPECT_TRUE(s.h.get<plat::ParticleSystem>("Effects/CoinSparks")->isPlaying());
    EXPECT_EQ(s.arena().Weapon_ID, 1);

    // Taken after the coin purchase, so it shows that the refused crystal purchase writes nothing
    // at all.
    const auto before = store().entries();
    s.arenaKr().Buy_Weapon(1);  // 25 crystals, one short
    EXPECT_EQ(store().entries(), before);
    EXPECT_TRUE(shown(s.h, "Canvas/KrNotEnough"));
    EXPECT_FALSE(shown(s.h, "Canvas/GameUI"));
    // Written straight into the store, which refreshes no counter by itself; the 99 checked below
    // can only get there through Back_Game().
    store().setInt("Kristall", 99);  // won on the wheel meanwhile
    s.arenaKr().Back_Game();
    EXPECT_FALSE(shown(s.h, "Canvas/KrNotEnough"));
    EXPECT_TRUE(shown(s.h, "Canvas/GameUI"));
    EXPECT_EQ(s.h.get<_ScoreUpdateCounter>("Systems/CrystalRefresher")->a, 99)
        << "both counters are refreshed on the way back";
}

TEST(ItemPanel, ArenaAndSandboxItemsAndCoinAndCrystalItemsAreSeparateUnlocks) {
    Items s(1000, 100);
    createPanels(s.h, "Systems");
    // The arena purchases come before the sandbox panels are created, so a key shared between the
    // modes would show up as an open sandbox lock.
    s.arena().Buy_Weapon(3);
    s.arenaKr().Buy_Weapon(0);
    createPanels(s.h, "Sandbox");
    EXPECT_TRUE(shown(s.h, "Canvas/SandLock3")) << "arena item 3 is not sandbox item 3";
    EXPECT_TRUE(shown(s.h, "Canvas/SandKrLock0"));
    s.sandbox().Buy_Weapon(1);
    // The purchases use different ids per mode, 3 and 0 in the arena against 1 and 1 here, so a
    // key written under the wrong prefix is caught by one of the two lists below.
    s.sandboxKr().Buy_Weapon(1);
    for (const char* key : {"BuyObg3", "BuyObg_Prem0", "BuyCar1", "BuyCar_Prem1"})
        EXPECT_TRUE(store().hasKey(key)) << key;
    for (const char* key : {"BuyCar3", "BuyCar_Prem0", "BuyObg1", "BuyObg_Prem1"})
        EXPECT_FALSE(store().hasKey(key)) << key;
    // Item 3 costs 300 and sandbox item 1 costs 100, so 1000 goes down to 600. The two crystal
    // items cost 55 together, which leaves 45 of 100.
    EXPECT_EQ(store().getInt("money"), 600);
    EXPECT_EQ(store().getInt("Kristall", -1), 45);
}

TEST(ItemPanel, TheSandboxCoinPanelRefreshesAtStartAndItsCloseAndItsCrystalTwinSwapTheSandboxInterface) {
    Items s(0, 0);
    // Switched on directly, with no frame in between, to see what is set at creation and what
    // waits for start. The coin panel sets its instance at once but fills its labels in the first
    // frame, while its crystal twin has them already.
    s.h.object("Sandbox")->setActive(true);
    EXPECT_EQ(ObgCompanion_San::instance.get(), &s.sandbox()) << "set when created";
    EXPECT_EQ(labelText(s.h, "Canvas/SandPrice1"), "") << "the entries wait for start";
    EXPECT_EQ(labelText(s.h, "Canvas/SandKrPrice0"), "30") << "the crystal twin refreshes when created";
    s.h.frame();
    EXPECT_TRUE(shown(s.h, "Canvas/SandLock1"));
    EXPECT_EQ(labelText(s.h, "Canvas/SandPrice1"), "100");

    s.sandboxKr().Buy_Weapon(0);
    EXPECT_TRUE(shown(s.h, "Canvas/SandKrNotEnough"));
    EXPECT_FALSE(shown(s.h, "Canvas/SandUI"));
    // With 0 coins this opens the not-enough panel, and Close() has to undo both halves of the
    // swap: hide that panel and show the sandbox interface again.
    s.sandbox().Buy_Weapon(2);
    s.sandbox().Close();
    EXPECT_FALSE(shown(s.h, "Canvas/SandNotEnough"));
    EXPECT_TRUE(shown(s.h, "Canvas/SandUI"));
}

TEST(ItemPanel, AVideoUnlockWritesThePendingItemHidesItsOverlayAndClearsTheRequest) {
    // Both modes park their request under the same Rewarded_kik key but unlock under different
    // ones, BuyObg3 in the arena and BuyCar3 in the sandbox.
    for (const bool sandbox : {false, true}) {
        Items s;
        createPanels(s.h, sandbox ? "Sandbox" : "Systems");
        // The base reference is used just for Weapon_ID; the video calls go to each panel's own
        // type in the branches below.
        ItemPanel& panel = sandbox ? static_cast<ItemPanel&>(s.sandbox()) : s.arena();
        const std::string lock = sandbox ? "Canvas/SandLock3" : "Canvas/Lock3";
        if (sandbox)
            s.sandbox().ExampleOpenRewardAd(3);
        else
            s.arena().ExampleOpenRewardAd(3);
        EXPECT_EQ(store().getInt("Person_Reward"), 2) << sandbox;
        EXPECT_EQ(store().getInt("Rewarded_kik"), 3) << sandbox;
        if (sandbox)
            s.sandbox().Rewarded();
        else
            s.arena().Rewarded();
        EXPECT_TRUE(plat::Log::contains("Rewarded_Kik=    3")) << sandbox;
        EXPECT_TRUE(store().hasKey(sandbox ? "BuyCar3" : "BuyObg3")) << sandbox;
        EXPECT_FALSE(shown(s.h, lock)) << sandbox;
        // The fallback of -1 proves that the request was set back to 0 and not merely removed.
        EXPECT_EQ(store().getInt("Rewarded_kik", -1), 0) << sandbox;
        EXPECT_EQ(panel.Weapon_ID, 3) << sandbox;
    }
}

TEST(ItemPanel, IdsThatNameNoEntryAreLoggedAndChangeNothing) {
    Items s(9999, 9999);
    createPanels(s.h, "Systems");
    const auto before = store().entries();
    // Arena coin ids run from 0 to 3, so 4 is the first one past the end; with 9999 of each
    // currency the refusal cannot come from the price.
    s.arena().Buy_Weapon(4);
    s.arenaKr().Buy_Weapon(-2);
    s.arena().ExampleOpenRewardAd(77);
    // Rewarded() reads its id from the store, so the bad one is planted and then removed again to
    // keep the comparison with the earlier entries fair.
    store().setInt("Rewarded_kik", -5);
    s.arena().Rewarded();
    store().deleteKey("Rewarded_kik");
    EXPECT_EQ(store().entries(), before);
    // The log is not cleared between the calls, so one pass at the end finds all four messages;
    // each differs in its call or id.
    for (const char* call : {"Buy_Weapon(4)", "Buy_Weapon(-2)", "ExampleOpenRewardAd(77)", "Rewarded(-5)"})
        EXPECT_TRUE(logHas(std::string(call) + " names no entry of the panel")) << call;
}

TEST(ItemPanel, TheRoundEndTakesApartTheTargetThatWasSwitchedOnAfterThePanelStarted) {
    Items s;
    createPanels(s.h, "Systems");  // no active target yet: the arena opens on its character choice
    s.h.object("Target")->setActive(true);
    // The target was switched on after the panel had started, so it gets a frame to start before
    // the round ends.
    s.h.frame();
    // The round's earnings must be stored before the health reaches 0, because the win screen
    // shows them at that moment: 35 becomes +35.
    store().setInt("+moneyOnGame", 35);
    // No frame follows: the win screen, its label and the loosened joint all have to be in place
    // when setHealth returns.
    PlayerKick::instance->setHealth(0);
    EXPECT_TRUE(shown(s.h, "Canvas/Win"));
    EXPECT_EQ(labelText(s.h, "Canvas/Win/Earned"), "+35");
    EXPECT_FALSE(s.h.get<plat::HingeJoint>("Target/Torso")->enabled());
}
