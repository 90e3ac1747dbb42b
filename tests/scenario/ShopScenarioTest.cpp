// The shop on the real menu: packs and items sell only when the crystals suffice, an owned item
// offers no buy button, and a video pays 150 coins only when it is watched to the end.
#include <gtest/gtest.h>

#include "platform/store/SaveStore.h"
#include "scenario/MenuRun.h"
#include "support/SaveFile.h"

namespace {

void seedWallet(const std::string& path, int money, int crystals) {
    plat::SaveStore store;
    ASSERT_TRUE(store.open(path));
    store.setInt("money", money);
    store.setInt("Kristall", crystals);
    store.save();
    store.close();
}

}  // namespace

TEST(ShopScenario, SellsOnlyWhatTheCrystalsPayForAndAnOwnedItemCannotBeBoughtAgain) {
    TempDir dir("ragroom-shop");
    MenuRun run{dir,
                {pressAt(0.3, "ShopButton"), pressAt(0.6, "BuyPack0"),  // 10 crystals: +500 coins
                 pressAt(0.9, "BuyPack3"),                              // 100 crystals: short
                 pressAt(1.2, "BuyEntry4"),                             // the ninja, 50: short
                 pressAt(1.5, "BuyEntry0"),                             // the jeep, 20: the last crystals
                 pressAt(1.8, "BuyEntry0"), pressAt(2.1, "ShopBack")},
                150};
    seedWallet(run.save(), 100, 30);
    const std::vector<std::string> log = run.play();
    const SaveFile save(run.save());
    EXPECT_EQ(save.intOr("money", -1), 600);
    EXPECT_EQ(save.intOr("Kristall", -1), 0);
    EXPECT_TRUE(save.row("BuyCar0").has_value());
    EXPECT_FALSE(save.row("BuyPers4").has_value());
    EXPECT_EQ(countLines(log, "button \"BuyEntry0\" is not on screen; the click is ignored"), 1)
        << "the bought entry shows as owned at once, with no buy button";
    EXPECT_EQ(countLines(log, "Money_  600"), 1) << "back on the main page the coin counter catches up";
}

TEST(ShopScenario, AWatchedVideoPays150AndAClosedOneNothing) {
    TempDir dir("ragroom-shop-video");
    MenuRun run{
        dir,
        {pressAt(0.3, "ShopButton"), pressAt(0.6, "WatchVideo"), adAt(1.0, "complete"),
         pressAt(1.5, "WatchVideo"), adAt(2.0, "close"), pressAt(2.5, "WatchVideo"), adAt(3.0, "complete")},
        240};
    run.scriptedAds = true;
    run.play();
    EXPECT_EQ(SaveFile(run.save()).intOr("money", -1), 300);
}
