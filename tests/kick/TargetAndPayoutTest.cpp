// The target's health and death, the payout hand-off and the round end.
#include <gtest/gtest.h>

#include <limits>

#include "kick/ArenaFixture.h"
#include "kick/PlayerKick.h"
#include "kick/ScoreManagers.h"
#include "support/LogHas.h"
#include "platform/physics/HingeJoint.h"
#include "platform/core/Time.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"

namespace {

plat::SaveStore& store() { return plat::SaveStore::shared(); }

TEST(Target, AKillingHitEndsTheRoundOnceAndKeepsTheLabelFromBefore) {
    SceneHarness h(arenaFixture());
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frame();
    PlayerKick* target = PlayerKick::instance.get();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(h.get<plat::UiText>("Canvas/Label")->text, "100.00/100");
    EXPECT_FALSE(h.object("Canvas/Win")->activeSelf()) << "the win panel waits for the end";

    target->setHealth(3);
    EXPECT_EQ(h.get<plat::UiText>("Canvas/Label")->text, "3.00/100");
    // The hit takes 3 - 8 = -5, which is held at 0 because it is the one that kills. The label is
    // not rewritten on that path, so it keeps the 3.00 of the last hit survived.
    target->setHealth(target->Health() - 8);
    EXPECT_TRUE(target->dead);
    EXPECT_EQ(target->Health(), 0);
    EXPECT_EQ(h.get<plat::UiSlider>("Canvas/Bar")->value(), 0);
    EXPECT_EQ(h.get<plat::UiText>("Canvas/Label")->text, "3.00/100");
    EXPECT_TRUE(h.object("Canvas/Win")->activeSelf());
    EXPECT_EQ(h.get<plat::UiText>("Canvas/Win/Earned")->text, "+0") << "a visit that earned nothing";
    std::vector<plat::HingeJoint*> joints;
    h.object("Target")->getComponentsInChildren(joints, true);
    for (auto* j : joints) EXPECT_FALSE(j->enabled()) << "the ragdoll comes apart";

    // The target is already dead, so 0 - 50 is stored as it is: no clamp, no second death and no
    // second bonus.
    target->setHealth(target->Health() - 50);
    EXPECT_EQ(target->Health(), -50) << "after death only the number changes";
    // Three seconds outlast the bonus delay, so a second scheduled bonus would show here as 100
    // instead of 50.
    h.runFor(3);
    EXPECT_EQ(store().getInt("money"), 50) << "the death bonus arrives exactly once";
}

TEST(Target, TheDeathBonusComesAfterRealTimeEvenWhenTheGameIsPaused) {
    SceneHarness h(arenaFixture());
    h.frame();
    PlayerKick::instance->setHealth(0);
    plat::Time::setTimeScale(0);
    // The two runs bracket the delay: nothing has arrived at 2.0 s, and the bonus is there by 2.3
    // s. With the time scale at 0, a timer on game time would never get that far.
    h.runFor(2.0);
    EXPECT_EQ(store().getInt("money"), 0);
    h.runFor(0.3);
    EXPECT_EQ(store().getInt("money"), 50);
    EXPECT_FALSE(store().hasKey("Damage")) << "the hand-off key is gone after the payout";
    // The time scale is global state, so it is put back for whatever test runs next in this
    // process.
    plat::Time::setTimeScale(1);
}

TEST(Payout, TwoPayoutsInOneFrameBothArriveAndTheVisitTotalStartsFromZero) {
    store().setInt("+moneyOnGame", 999);
    SceneHarness h(arenaFixture());
    store().setInt("money", 10);
    // The old total has to be in the store before the first frame, because that frame's start-up
    // is what removes it.
    store().setInt("+moneyOnGame", 999);  // the previous visit's total
    h.frame();
    EXPECT_FALSE(store().hasKey("+moneyOnGame"));
    payCoins(5);
    payCoins(7);
    // The balance builds on what was saved, 10 + 5 + 7 = 22, while the visit total counts the two
    // payouts alone, 5 + 7 = 12.
    EXPECT_EQ(store().getInt("money"), 22);
    EXPECT_EQ(store().getInt("+moneyOnGame"), 12);
    PlayerKick::instance->setHealth(0);
    EXPECT_EQ(h.get<plat::UiText>("Canvas/Win/Earned")->text, "+12");
    payCoins(3);
    EXPECT_EQ(store().getInt("money"), 25) << "hits after death still pay";
    EXPECT_EQ(h.get<plat::UiText>("Canvas/Win/Earned")->text, "+12") << "the panel keeps what it showed";
}

TEST(Payout, MissingDamagePaysNothingAndAStaleInstanceIsHarmless) {
    {
        SceneHarness h(arenaFixture());
        h.frame();
        ScoreManagers::instance->UpdateText();
        EXPECT_EQ(store().getInt("money"), 0);
    }
    EXPECT_FALSE(ScoreManagers::instance);
    payCoins(5);  // a weapon outliving its arena finds no payout
    EXPECT_EQ(store().getInt("money"), 0);
}

// The top of the 32-bit range holds; a wrap would show the player a huge negative balance. A balance
// that is already negative (not something the game writes) is logged when the counter shows it.
TEST(Payout, ABalanceAtTheTopStaysThereAndANegativeOneIsLogged) {
    SceneHarness h(arenaFixture());
    // Three below the top, the first payout of 5 already reaches the limit and the second changes
    // nothing. The visit total is added up separately and still grows to 10.
    store().setInt("money", std::numeric_limits<int32_t>::max() - 3);
    h.frame();
    payCoins(5);
    payCoins(5);
    EXPECT_EQ(store().getInt("money"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(store().getInt("+moneyOnGame"), 10);

    store().setInt("money", -40);
    payCoins(5);
    EXPECT_EQ(store().getInt("money"), -35);
    EXPECT_TRUE(logHas("saved balance \"money\" is negative: -35"));
}

}  // namespace
