// The currency shop: coin packs for crystals, 150 coins for a watched video, and the item shop.
#include <gtest/gtest.h>

#include <string>

#include "menu/CashShop.h"
#include "menu/ObgShop.h"
#include "platform/services/Ads.h"
#include "platform/services/AdsManager.h"
#include "platform/ui/UiScrollbar.h"
#include "support/SceneHarness.h"

namespace {

// The shop; `extra` adds objects in front (an ad service).
std::string shopScene(const std::string& extra = "") {
    // The text of `extra` is pasted straight into the JSON array before List, so it must be empty
    // or end with a comma. The entries differ on purpose: Entry1 sits at index 1 but carries id 4,
    // which tells the two numbers apart, and Entry2 has a price but no ObgTakeReward. Three
    // entries share two Owned markers, so the last has none.
    return R"({"objects": [)" + extra + R"(
    {"name": "List"},
    {"name": "Scroll", "components": [{"type": "RectTransform"}, {"type": "UiScrollbar", "content": "List", "travel": [0, 800]}]},
    {"name": "Coins", "components": [{"type": "CashShop", "price": [10, 50], "Reward_money": [500, 3000], "scroll": "Scroll"}]},
    {"name": "Entry0", "components": [{"type": "ObgTakeReward", "id": 0, "IsObgect": true}]},
    {"name": "Entry1", "components": [{"type": "ObgTakeReward", "id": 4, "IsObgect": false}]},
    {"name": "Entry2"},
    {"name": "Lock0"}, {"name": "Lock1"}, {"name": "Lock2"}, {"name": "Owned0"}, {"name": "Owned1"},
    {"name": "Items", "components": [{"type": "ObgShop", "Obgect": ["Entry0", "Entry1", "Entry2"], "price": [20, 30, 5],
        "scroll": "Scroll", "Loked_Panel": ["Lock0", "Lock1", "Lock2"], "Green_Panel": ["Owned0", "Owned1"]}]}]})";
}
const std::string kShop = shopScene();

struct Wallet {
    int money, crystals;
    // Lets one EXPECT_EQ compare both balances, so a purchase that changed only one of them would
    // fail.
    bool operator==(const Wallet&) const = default;
};
Wallet wallet() {
    return {plat::SaveStore::shared().getInt("money"), plat::SaveStore::shared().getInt("Kristall")};
}
void setWallet(Wallet w) {
    plat::SaveStore::shared().setInt("money", w.money);
    plat::SaveStore::shared().setInt("Kristall", w.crystals);
}
float scrollValue(SceneHarness& h) { return h.get<plat::UiScrollbar>("Scroll")->value(); }

}  // namespace

TEST(CashShop, SellsAPackOnlyWhenTheCrystalsSuffice) {
    struct Case {
        Wallet before;
        int pack;
        Wallet after;
        float scroll;  // where the list stands afterwards
    };
    // Pack 1 costs 50 crystals and pays 3000 money, so {7, 60} becomes 7 + 3000 = 3007 and 60 - 50
    // = 10. Only a shortage moves the list; an index outside the two packs, above or below, leaves
    // both the wallet and the scrollbar as they were.
    const Case cases[] = {
        {{0, 10}, 0, {500, 0}, 0},  // exactly the price
        {{7, 60}, 1, {3007, 10}, 0},
        {{7, 49}, 1, {7, 49}, 1},  // short: the list moves to its end, nothing is written
        {{7, 49}, 2, {7, 49}, 0},  // no such pack
        {{7, 49}, -1, {7, 49}, 0},
    };
    for (const Case& c : cases) {
        // A new scene for each case, since the short purchase leaves the scrollbar at 1 and the
        // next case expects 0.
        SceneHarness h(kShop);
        setWallet(c.before);
        h.frame();
        h.get<CashShop>("Coins")->Buy(c.pack);
        EXPECT_EQ(wallet(), c.after) << "pack " << c.pack << " with " << c.before.crystals << " crystals";
        EXPECT_EQ(scrollValue(h), c.scroll);
    }
}

TEST(CashShop, AWatchedVideoPays150AndACutOneNothing) {
    // In this mode the test itself ends each video, through closeShowing for a cut one and
    // completeShowing for a watched one.
    plat::Ads::setMode(plat::AdsMode::Scripted);
    {
        SceneHarness h(shopScene(R"({"name": "Ads", "components": [{"type": "AdService"}]},)"));
        ASSERT_TRUE(h.loaded()) << h.error();
        h.frame();
        CashShop& shop = *h.get<CashShop>("Coins");
        plat::AdsManager& ads = *plat::Ads::current();
        shop.VideoAds_for_150();
        h.frame();
        ads.closeShowing();
        h.frames(2);
        EXPECT_EQ(wallet().money, 0);
        // Two full videos after the cut one must give exactly 2 x 150 = 300: each pays once, and
        // the cut one neither blocks them nor pays late.
        for (int i = 0; i < 2; ++i) {
            shop.VideoAds_for_150();
            h.frame();
            ads.completeShowing();
            h.frames(2);
        }
        EXPECT_EQ(wallet().money, 300);
    }
    // Runs after the inner block has destroyed the scene with its AdService, so the mode is not
    // changed under a live service.
    plat::Ads::reset();
}

TEST(CashShop, WithNoAdServiceAVideoRequestGrantsNothing) {
    SceneHarness h(kShop);
    h.frame();
    h.get<CashShop>("Coins")->VideoAds_for_150();
    h.frames(2);
    EXPECT_EQ(wallet().money, 0);
    EXPECT_TRUE(plat::Log::contains("CashShop: no AdService; no video, no coins"));
}

TEST(ItemShop, ABuyChargesCrystalsAndWritesTheEntrysUnlock) {
    SceneHarness h(kShop);
    setWallet({0, 40});
    h.frame();
    ObgShop& shop = *h.get<ObgShop>("Items");
    // Entry 1 costs 30, so 40 - 30 leaves 10. The key written takes its number from the entry's
    // id, 4, while ObgId records the index, 1.
    shop.Buy(1);  // grants character 4
    EXPECT_EQ(wallet().crystals, 10);
    EXPECT_TRUE(plat::SaveStore::shared().hasKey("BuyPers4"));
    EXPECT_EQ(shop.ObgId, 1);
    EXPECT_FALSE(h.object("Owned1")->activeSelf());  // the marker goes, the overlay stays until Dostup
    EXPECT_TRUE(h.object("Lock1")->activeSelf());
    shop.Buy(0);  // 20 > 10: short
    EXPECT_EQ(wallet().crystals, 10);
    // A shortage here moves the list to 0.9, not to the very end as in CashShop.
    EXPECT_FLOAT_EQ(scrollValue(h), 0.9f);
    EXPECT_FALSE(plat::SaveStore::shared().hasKey("BuyCar0"));
}

TEST(ItemShop, OwnedMeansTheEntrysIndexUnderEitherPrefix) {
    SceneHarness h(kShop);
    plat::SaveStore::shared().setString("BuyCar1", "");  // sandbox item 1, although entry 1 sells character 4
    plat::SaveStore::shared().setString("BuyPers4", "");
    // The keys are written before the first frame because the panels are checked right after it,
    // with no call to Dostup.
    h.frame();
    EXPECT_TRUE(h.object("Lock0")->activeSelf());
    EXPECT_FALSE(h.object("Owned0")->activeSelf());
    EXPECT_FALSE(h.object("Lock1")->activeSelf());
    EXPECT_TRUE(h.object("Owned1")->activeSelf());
    EXPECT_TRUE(h.object("Lock2")->activeSelf());  // no marker to show: only its overlay
}

TEST(ItemShop, BuyingAnOwnedEntryChargesAgainButAnEntryThatGrantsNothingIsNotSold) {
    SceneHarness h(kShop);
    setWallet({0, 100});
    h.frame();
    ObgShop& shop = *h.get<ObgShop>("Items");
    shop.Buy(1);
    shop.Dostup();
    shop.Buy(1);
    // Both purchases are charged, 100 - 30 - 30 = 40, even with Dostup called between them.
    EXPECT_EQ(wallet().crystals, 40);
    // Its price of 5 is well within the 40 crystals left, so an unchanged balance shows the
    // missing reward stopped the sale, not a shortage.
    shop.Buy(2);  // its entry carries no ObgTakeReward
    shop.Buy(3);  // no such entry
    EXPECT_EQ(wallet().crystals, 40);
    EXPECT_TRUE(plat::Log::contains("ObgShop: entry 2 has no ObgTakeReward; nothing is sold"));
    EXPECT_TRUE(plat::Log::contains("ObgShop: there is no entry 3 (3 entries, 3 prices)"));
}

TEST(Scrollbar, MovesItsListAndFollowsADrag) {
    SceneHarness h(kShop);
    h.frame();
    plat::UiScrollbar& bar = *h.get<plat::UiScrollbar>("Scroll");
    bar.setValue(0.25f);
    // The scrollbar's travel is [0, 800], so 0.25 puts the list at y = 200; a value of 3 is held
    // to 1, which is y = 800.
    EXPECT_FLOAT_EQ(h.object("List")->transform().localPosition().y, 200);
    bar.setValue(3);
    EXPECT_FLOAT_EQ(bar.value(), 1);
    EXPECT_FLOAT_EQ(h.object("List")->transform().localPosition().y, 800);
    // The drag's -80 is a tenth of the 800 travel, so 0.5 becomes 0.4; the sideways 30 plays no
    // part.
    EXPECT_FLOAT_EQ(bar.valueAfterDrag(0.5f, {30, -80}), 0.4f);  // the list follows the finger down
}
