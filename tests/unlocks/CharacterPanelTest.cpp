// The character panels: open entries from prices and keys, buying with either currency, choosing
// and playing a character in the arena, the video unlock, and ids that name no entry.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Log.h"
#include "unlocks/Pers_Controller.h"
#include "unlocks/Pers_ControllerSand.h"
#include "unlocks/Pers_Controller_Kr.h"
#include "unlocks/Pers_Controller_KrSand.h"
#include "unlocks/UnlockFixture.h"

namespace {

// The arena's two character panels on a fixture scene. The harness member is built first and
// empties the store, then the constructor body writes the balances, so every test starts from
// known amounts.
struct ArenaCharacters {
    SceneHarness h{unlockFixture("characters.json")};
    explicit ArenaCharacters(int money = 0, int crystals = 0) {
        EXPECT_TRUE(h.loaded()) << h.error();
        store().setInt("money", money);
        store().setInt("Kristall", crystals);
    }
    // Kept apart from the constructor so that a test can write unlock keys or a stored choice
    // first; the panels read the store as they are created.
    ArenaCharacters& create() {
        createPanels(h, "Systems");
        return *this;
    }
    Pers_Controller& coins() { return *h.get<Pers_Controller>("Systems/Characters"); }
    Pers_Controller_Kr& crystals() { return *h.get<Pers_Controller_Kr>("Systems/CharactersKr"); }
    // The result follows the order of this name list, not of the scene, so expected vectors must
    // be written in the same order.
    std::vector<std::string> activeCharacters() {
        std::vector<std::string> on;
        for (const char* name : {"Dummy", "Boxer", "Zombie", "Knight", "Boxy"})
            if (shown(h, name)) on.push_back(name);
        return on;
    }
};

}  // namespace

TEST(CharacterPanel, WhenCreatedFreeAndBoughtEntriesAreOpenWithEmptyLabelsAndTheRestLockedWithTheirPrice) {
    ArenaCharacters a;
    // These keys have to be in place before create(), which is when the locks and labels are set
    // from them.
    store().setString("BuyPers2", "");
    store().setString("BuyPers_Prem1", "");  // the daily reward's character
    a.create();
    EXPECT_EQ(Pers_Controller::instance.get(), &a.coins());
    EXPECT_EQ(Pers_Controller_Kr::instance.get(), &a.crystals());
    // Entry 0 is open because it is free, entry 2 only because of its key: it normally costs 400
    // coins. The crystal panel has just two entries, and its entry 1 is open through the prize
    // key.
    const struct {
        const char* lock;
        const char* label;
        bool locked;
        const char* price;
    } entries[] = {{"Canvas/Lock0", "Canvas/Price0", false, ""},
                   {"Canvas/Lock1", "Canvas/Price1", true, "150"},
                   {"Canvas/Lock2", "Canvas/Price2", false, ""},
                   {"Canvas/KrLock0", "Canvas/KrPrice0", true, "20"},
                   {"Canvas/KrLock1", "Canvas/KrPrice1", false, ""}};
    for (const auto& e : entries) {
        EXPECT_EQ(shown(a.h, e.lock), e.locked) << e.lock;
        EXPECT_EQ(labelText(a.h, e.label), e.price) << e.label;
    }
    EXPECT_TRUE(plat::Log::contains("нет доступ"));
    EXPECT_TRUE(a.activeCharacters().empty()) << "no character plays before one is chosen";
}

// Each case builds a new scene and store, so no purchase carries over into the next one.
TEST(CharacterPanel,
     BuyingTakesThePriceWritesTheKeyOpensTheEntryAndRefreshesTheCounterAndAShortBalanceChangesNothing) {
    struct Case {
        const char* name;
        bool crystals;
        int balance, id;
        bool buys;
        int left;
        const char* key;
    };
    // The balances sit on both sides of the price: 150 - 150 leaves 0 and 149 buys nothing; 50 -
    // 20 leaves 30 and 14 is one short of 15.
    for (const Case& c : {Case{"coins, exactly the price", false, 150, 1, true, 0, "BuyPers1"},
                          Case{"coins, one short", false, 149, 1, false, 149, "BuyPers1"},
                          Case{"crystals, more than the price", true, 50, 0, true, 30, "BuyPers_Prem0"},
                          Case{"crystals, one short", true, 14, 1, false, 14, "BuyPers_Prem1"}}) {
        // The other currency is left at 0, so a panel that charged the wrong one could not
        // complete its purchase.
        ArenaCharacters a(c.crystals ? 0 : c.balance, c.crystals ? c.balance : 0);
        a.create();
        // The two panels are different classes, so one side is cast to the shared base to give the
        // conditional a common type; the other side then converts by itself.
        CharacterPanel& panel = c.crystals ? static_cast<CharacterPanel&>(a.crystals()) : a.coins();
        // Taken after create(), so that the comparison below covers only what Buy_Pers writes.
        const auto before = store().entries();
        panel.Buy_Pers(c.id);
        // Crystal objects carry Kr in their names: id 1 gives Canvas/KrLock1 there and
        // Canvas/Lock1 for coins.
        const std::string prefix = c.crystals ? "Canvas/Kr" : "Canvas/";
        EXPECT_EQ(store().getInt(c.crystals ? "Kristall" : "money"), c.left) << c.name;
        EXPECT_EQ(store().hasKey(c.key), c.buys) << c.name;
        EXPECT_EQ(shown(a.h, prefix + "Lock" + std::to_string(c.id)), !c.buys) << c.name;
        EXPECT_EQ(shown(a.h, prefix + "NotEnough"), !c.buys) << c.name;
        const auto* refresher = c.crystals ? a.h.get<_ScoreUpdateCounter>("Systems/CrystalRefresher")
                                           : a.h.get<_ScoreUpdateCounter>("Systems/CoinRefresher");
        EXPECT_EQ(refresher->a, c.left) << c.name << ": the counter was refreshed after the purchase";
        EXPECT_EQ(a.h.get<plat::ParticleSystem>(c.crystals ? "Effects/KrSparks" : "Effects/CoinSparks")
                      ->isPlaying(),
                  c.buys)
            << c.name;
        if (!c.buys) {
            EXPECT_EQ(store().entries(), before) << c.name << ": a short balance writes nothing";
            panel.ClosePanel();
            EXPECT_FALSE(shown(a.h, prefix + "NotEnough")) << c.name;
        }
    }
}

// Buy_Pers does not look at whether the entry is already open: two purchases at 400 take 1000 down
// to 200.
TEST(CharacterPanel, BuyingAnEntryTwiceChargesTwice) {
    ArenaCharacters a(1000);
    a.create();
    a.coins().Buy_Pers(2);
    a.coins().Buy_Pers(2);
    EXPECT_EQ(store().getInt("money"), 200);
}

TEST(CharacterPanel, ChoosingAnOpenCharacterStoresItAndPlaysItAndALockedOneChangesNothing) {
    ArenaCharacters a;
    store().setString("BuyPers_Prem1", "");
    a.create();

    // The balance is 0 and no coin key is written, so the entry can only be open through its
    // price.
    a.coins().take_Pers(0);  // free: no key needed
    EXPECT_EQ(store().getInt("Pers_ID", -1), 0);
    EXPECT_TRUE(shown(a.h, "Canvas/GameUI"));
    EXPECT_FALSE(shown(a.h, "Canvas/ChoiceUI"));
    EXPECT_EQ(a.activeCharacters(), std::vector<std::string>{"Dummy"});

    // Both panels store their choice under the same Pers_ID, so this 1 replaces the 0 of the coin
    // panel. Dummy stays on because the crystal panel does not touch the coin panel's characters.
    a.crystals().take_Pers(1);
    EXPECT_EQ(store().getInt("Pers_ID"), 1);
    EXPECT_EQ(a.activeCharacters(), (std::vector<std::string>{"Dummy", "Boxy"}))
        << "each panel switches only its own characters";

    // Creating the panels already logged the no-access line for the locked entries; without
    // clearing, the check below would pass on that old line.
    plat::Log::clearRecent();
    // The choices above have swapped the screens, so they are put back by hand; otherwise nothing
    // would show that the refused choice leaves them alone.
    a.h.object("Canvas/ChoiceUI")->setActive(true);
    a.h.object("Canvas/GameUI")->setActive(false);
    a.coins().take_Pers(1);
    EXPECT_TRUE(plat::Log::contains("take"));
    EXPECT_TRUE(plat::Log::contains("нет доступ"));
    EXPECT_TRUE(shown(a.h, "Canvas/Lock1"));
    EXPECT_EQ(store().getInt("Pers_ID"), 1) << "the earlier choice stays";
    EXPECT_TRUE(shown(a.h, "Canvas/ChoiceUI"));
    EXPECT_FALSE(shown(a.h, "Canvas/GameUI"));
}

TEST(CharacterPanel, PlayShowsTheCharacterStoredByAnEarlierRunAndNoneWhenTheStoredIdNamesNoCharacter) {
    // The coin panel knows ids 0 to 2: 2 is Zombie, 7 lies past the end and -1 before the start.
    // The game interface opens in all three cases, but the bad ids switch nobody on and leave a
    // log line.
    for (const int stored : {2, 7, -1}) {
        ArenaCharacters a;
        store().setInt("Pers_ID", stored);
        a.create();
        // Play() may only read the stored choice; even an id that names nobody has to stay as it
        // was.
        const auto before = store().entries();
        plat::Log::clearRecent();
        a.coins().Play();
        EXPECT_TRUE(shown(a.h, "Canvas/GameUI")) << stored;
        if (stored == 2) {
            EXPECT_EQ(a.activeCharacters(), std::vector<std::string>{"Zombie"});
        } else {
            EXPECT_TRUE(a.activeCharacters().empty()) << stored;
            EXPECT_TRUE(logHas("\"Pers_ID\" " + std::to_string(stored) + " names no character of this panel"))
                << stored;
        }
        EXPECT_EQ(store().entries(), before) << stored;
    }
}

TEST(CharacterPanel, AVideoUnlocksTheEntryThatWaitedAndClearsTheRequest) {
    ArenaCharacters a;
    a.create();
    // The id is parked in the store until the video has been watched. The two balances of 0 come
    // from the fixture, and the list is in key order, with capitals before small letters.
    a.coins().ExampleOpenRewardAd(2);
    EXPECT_EQ(store().entries(),
              (std::vector<plat::SaveStore::Entry>{{"Kristall", 0}, {"Rewarded_kik_P", 2}, {"money", 0}}))
        << "the request writes only the pending id";
    // Rewarded() takes the parked id 2, opens that entry without any coins and sets the request
    // back to 0.
    a.coins().Rewarded();
    EXPECT_TRUE(store().hasKey("BuyPers2"));
    EXPECT_FALSE(shown(a.h, "Canvas/Lock2"));
    EXPECT_EQ(labelText(a.h, "Canvas/Price2"), "");
    EXPECT_EQ(store().getInt("Rewarded_kik_P", -1), 0);
    EXPECT_TRUE(a.h.get<plat::ParticleSystem>("Effects/CoinSparks")->isPlaying());

    // A cleared request and a request for entry 0 look the same, so a reward with nothing pending
    // lands on entry 0 and writes its key.
    a.coins().Rewarded();  // nothing pending: the free entry 0
    EXPECT_TRUE(store().hasKey("BuyPers0"));
}

TEST(CharacterPanel, IdsThatNameNoEntryAreLoggedAndChangeNothing) {
    // Balances far above every price, so a refusal can only come from the id.
    ArenaCharacters a(5000, 5000);
    a.create();
    const auto before = store().entries();
    struct Call {
        const char* what;
        std::function<void()> run;
    };
    // Coin ids end at 2 and crystal ids at 1, so 3 and 2 are the first ones past the end. Each
    // text is also the exact start of the message that the call has to log.
    const Call calls[] = {
        {"Buy_Pers(3)", [&] { a.coins().Buy_Pers(3); }},
        {"Buy_Pers(-1)", [&] { a.crystals().Buy_Pers(-1); }},
        {"take_Pers(9)", [&] { a.coins().take_Pers(9); }},
        {"Dostup_buy(2)", [&] { a.crystals().Dostup_buy(2); }},
        {"ExampleOpenRewardAd(5)", [&] { a.coins().ExampleOpenRewardAd(5); }},
        {"Rewarded(42)",
         [&] {
             // Rewarded() gets its id from the store, so the bad id is planted there first and the
             // key removed afterwards; left behind, it would break the comparison with the earlier
             // entries.
             plat::SaveStore::shared().setInt("Rewarded_kik_P", 42);
             a.coins().Rewarded();
             plat::SaveStore::shared().deleteKey("Rewarded_kik_P");
         }},
    };
    for (const Call& c : calls) {
        // Cleared per call, so that a message from an earlier call cannot satisfy this one.
        plat::Log::clearRecent();
        c.run();
        EXPECT_TRUE(logHas(std::string(c.what) + " names no entry of the panel")) << c.what;
        EXPECT_EQ(store().entries(), before) << c.what;
    }
    EXPECT_EQ(a.activeCharacters(), std::vector<std::string>{});
}

TEST(CharacterPanel, ACoinPurchaseInTheArenaOpensTheSandboxCoinEntryButNoCrystalEntry) {
    ArenaCharacters a(400);
    a.create();
    a.coins().Buy_Pers(2);
    // The arena panels have logged entries of their own; clearing leaves only the lines of the
    // sandbox panels for the checks at the end.
    plat::Log::clearRecent();
    createPanels(a.h, "Sandbox");
    EXPECT_EQ(Pers_ControllerSand::instance.get(), a.h.get<Pers_ControllerSand>("Sandbox/Characters"));
    EXPECT_FALSE(shown(a.h, "Canvas/SandLock2"));
    EXPECT_TRUE(shown(a.h, "Canvas/SandLock1"));
    EXPECT_TRUE(shown(a.h, "Canvas/SandKrLock0") && shown(a.h, "Canvas/SandKrLock1"))
        << "crystal unlocks are kept apart";
    // The coin purchase must not open crystal entries in the arena either.
    EXPECT_TRUE(shown(a.h, "Canvas/KrLock0") && shown(a.h, "Canvas/KrLock1"));
    // The sandbox's coin panel names every entry it looked at.
    for (const char* line : {"id =   0", "Blockid =   1", "id =   2"})
        EXPECT_TRUE(plat::Log::contains(line)) << line;
}

TEST(CharacterPanel, PrizeKeysOpenTheirCharactersOnBothCrystalPanels) {
    ArenaCharacters a;
    // Written before either set of panels exists, so both read the same two keys as they are
    // created.
    store().setString("BuyPers_Prem0", "");  // the wheel's prize
    store().setString("BuyPers_Prem1", "");  // the daily reward's
    a.create();
    createPanels(a.h, "Sandbox");
    for (const char* lock : {"Canvas/KrLock0", "Canvas/KrLock1", "Canvas/SandKrLock0", "Canvas/SandKrLock1"})
        EXPECT_FALSE(shown(a.h, lock)) << lock;
}

TEST(CharacterPanel, TheSandboxPanelsHideTheirOwnInterfaceForTheNotEnoughPanelAndChooseNothing) {
    // Only the sandbox panels are created here, with balances too low for entry 1 on either of
    // them.
    ArenaCharacters a(100, 10);
    createPanels(a.h, "Sandbox");
    auto& coins = *a.h.get<Pers_ControllerSand>("Sandbox/Characters");
    auto& crystals = *a.h.get<Pers_Controller_KrSand>("Sandbox/CharactersKr");
    const auto before = store().entries();
    coins.Buy_Pers(1);
    crystals.Buy_Pers(1);
    EXPECT_EQ(store().entries(), before);
    EXPECT_TRUE(shown(a.h, "Canvas/SandNotEnough") && shown(a.h, "Canvas/SandKrNotEnough"));
    EXPECT_FALSE(shown(a.h, "Canvas/SandUI") || shown(a.h, "Canvas/SandKrUI"));
    coins.ClosePanel();
    crystals.ClosePanel();
    EXPECT_FALSE(shown(a.h, "Canvas/SandNotEnough") || shown(a.h, "Canvas/SandKrNotEnough"));
    EXPECT_TRUE(shown(a.h, "Canvas/SandUI") && shown(a.h, "Canvas/SandKrUI"));

    // The key arrives after the panel was created and its lock drawn. take_Pers checks the store
    // again, so the lock goes without the panel being created anew.
    store().setString("BuyPers_Prem0", "");
    crystals.take_Pers(0);
    EXPECT_FALSE(shown(a.h, "Canvas/SandKrLock0"));
    EXPECT_EQ(crystals.Pers_ID, 0);
    EXPECT_FALSE(store().hasKey("Pers_ID")) << "the sandbox stores no choice";

    // The sandbox coin panel uses the same two steps as the arena one: park the id, then open that
    // entry when the reward comes.
    coins.ExampleOpenRewardAd(2);
    coins.Rewarded();
    EXPECT_TRUE(store().hasKey("BuyPers2")) << "the sandbox's video unlock writes the shared coin key";
    EXPECT_FALSE(shown(a.h, "Canvas/SandLock2"));
}
