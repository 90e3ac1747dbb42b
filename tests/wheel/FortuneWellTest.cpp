// The fortune wheel: spins with a quartic ease, pays the sector under the pointer, and starts the
// 12-hour cooldown after the last spin.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/Clock.h"
#include "platform/physics/Collider.h"
#include "platform/core/Random.h"
#include "support/SceneHarness.h"
#include "wheel/FortuneWell.h"
#include "wheel/FortuneWell_V2.h"
#include "wheel/Wait_Timer.h"
#include "wheel/WheelFixture.h"

namespace {

// Tests two wheels: FortuneWell_V2 with its Wait_Timer cooldown, and the older FortuneWell, which
// only turns and shows a text. A test seeds plat::Random just before the turn, runs frames until
// the wheel stands, and checks the store, panels and labels. For the newer wheel,
// prizeUnderPointer derives the prize from the final angle and kEffects says what that prize must
// have changed. Store, clock, random source and log are shared, so saved values go in before the
// first frame, and a test that predicts a draw seeds again before the turn.
struct PrizeEffect {
    int money, crystals;
    const char* unlock;  // presence key, or null
};
// By prize id 1 ... 8.
const PrizeEffect kEffects[9] = {{0, 0, nullptr},        {15, 0, nullptr}, {0, 0, "BuyPers_Prem0"},
                                 {30, 0, nullptr},       {0, 5, nullptr},  {100, 0, nullptr},
                                 {0, 0, "BuyObg_Prem0"}, {0, 10, nullptr}, {0, 0, nullptr}};

FortuneWell_V2& wheelOf(SceneHarness& h) { return *h.get<FortuneWell_V2>("Wheel"); }
// The rotation is not reduced to one circle: a finished spin reads 2000 or more here.
float circleAngle(SceneHarness& h) { return h.object("Circle")->transform().localRotation(); }

}  // namespace

TEST(FortuneWheel, TheLastSpinPaysTheSectorUnderThePointerAndStartsTheCooldown) {
    // Indexed by prize id, so slot 0 stays empty.
    int prizesSeen[9] = {};
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SceneHarness h(wheelScene(0));
        ASSERT_TRUE(h.loaded()) << h.error();
        plat::Clock::set(1'700'000'000);
        // A balance other than zero shows that the prize is added to the money and does not
        // replace it.
        plat::SaveStore::shared().setInt("money", 7);
        h.frame();
        FortuneWell_V2& wheel = wheelOf(h);
        // The scene's count of 0 has become 1 in the first frame.
        ASSERT_EQ(wheel.Curent_Turn, 1);  // the free spin
        // Seeded after the first frame, so the stop depends on the seed and not on earlier draws.
        plat::Random::seed(seed);
        wheel.turn();
        EXPECT_TRUE(wheel._isSpinning);
        EXPECT_EQ(h.get<plat::UiText>("SpinsLeft")->text, "Осталось вращений: 0");  // no "LangNum": Russian
        // Longer than the 2 s spin, so the wheel has stopped and its panel is up.
        h.runFor(2.5);
        EXPECT_FALSE(wheel._isSpinning);
        const float stop = circleAngle(h);
        EXPECT_GE(stop, 2000);
        EXPECT_LT(stop, 4200);
        const int prize = prizeUnderPointer(stop);
        ++prizesSeen[prize];
        plat::SaveStore& store = plat::SaveStore::shared();
        // For a prize without money the table holds 0, so this also proves that the 7 was left
        // alone.
        EXPECT_EQ(store.getInt("money"), 7 + kEffects[prize].money) << "prize " << prize;
        EXPECT_EQ(store.getInt("Kristall"), kEffects[prize].crystals) << "prize " << prize;
        if (kEffects[prize].unlock) {
            EXPECT_TRUE(store.hasKey(kEffects[prize].unlock));
        }
        EXPECT_TRUE(h.object("Prize" + std::to_string(prize))->activeSelf());
        // The prize that was due has been used up, so a later contact cannot pay it again.
        EXPECT_FALSE(wheel.turnReward);
        EXPECT_EQ(store.getInt("TURN"), 1);
        Wait_Timer& timer = *h.get<Wait_Timer>("Timer");
        EXPECT_TRUE(timer.Time_b);
        EXPECT_NEAR(timer.timeValue, 43200 - 2.5, 0.2);  // the cooldown counts from the spin's start
        wheel.ClaimReward();
        EXPECT_FALSE(h.object("Prize" + std::to_string(prize))->activeSelf());
    }
    int distinct = 0;
    for (int count : prizesSeen) distinct += count > 0;
    EXPECT_GE(distinct, 4);  // the seeds reach several sectors, so the sector test is not one lucky case
}

// The spin's outcome goes to the store in the frame it starts: the one commit at that frame's end
// holds the prize, "TURN" and the cooldown together, so no kill between them can lose the prize.
TEST(FortuneWheel, TheLastSpinSettlesItsPrizeAndCooldownInTheFrameItStarts) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        SceneHarness h(wheelScene(0));
        plat::Clock::set(1'700'000'000);
        h.frame();
        FortuneWell_V2& wheel = wheelOf(h);
        plat::Random::seed(seed);
        wheel.turn();
        // Read with no frame run since turn, so these values were set inside that call.
        plat::SaveStore& store = plat::SaveStore::shared();
        EXPECT_EQ(store.getInt("TURN"), 1);
        // The full 12 hours; the "Time" beside it is the clock of the start, from which a resumed
        // cooldown works out how much has passed.
        EXPECT_FLOAT_EQ(store.getFloat("TimeSave", -1), 43200);
        EXPECT_EQ(store.getString("Time"), "1700000000");
        // The store started without these keys, so the sum is above 0 exactly when something was
        // paid. Prize 3 gives 30, prize 4 gives 5, an unlock adds 1 for its key, and prize 8
        // leaves 0.
        const int settled = store.getInt("money") + store.getInt("Kristall") + store.hasKey("BuyPers_Prem0") +
                            store.hasKey("BuyObg_Prem0");
        h.runFor(2.5);
        const int prize = prizeUnderPointer(circleAngle(h));
        // Ties the payment at the start to the sector reached later: prize 8 is the one that pays
        // nothing.
        EXPECT_EQ(settled > 0, prize != 8) << "seed " << seed << ": the sector it stopped on is " << prize;
        EXPECT_EQ(store.getInt("money"), kEffects[prize].money) << "paid once, at the start";
        EXPECT_TRUE(h.object("Prize" + std::to_string(prize))->activeSelf()) << "shown when it stops";
    }
}

TEST(FortuneWheel, TurnsWithAQuarticEaseThroughEveryFullTurn) {
    SceneHarness h(wheelScene(0));
    // The spin eases from 330, not from -30, so the distance covered is the target minus 330.
    h.object("Circle")->transform().setLocalRotation(-30);  // stands at 330 degrees
    h.frame();
    plat::Random::seed(3);
    // Draws the target the wheel is going to draw. Seeding with 3 again lets turn get the same
    // number, which holds as long as its first draw uses this range.
    const int target = plat::Random::range(2000, 4200);
    plat::Random::seed(3);
    wheelOf(h).turn();
    h.runFor(1.0);  // half of the 2 s spin: the quartic ease is at exactly half way
    // For a target of 3000 the half-way angle is 330 + 2670 * 0.5 = 1665.
    EXPECT_NEAR(circleAngle(h), 330 + (target - 330) * 0.5f, 2.0f);
    h.runFor(0.25);  // 0.625: 1 - (0.75)^4 / 2
    // 1.25 s of 2 s is 0.625, and 2 - 2 * 0.625 gives the 0.75. The ease is then about 0.842,
    // which for a target of 3000 is about 2578 degrees.
    EXPECT_NEAR(circleAngle(h), 330 + (target - 330) * (1 - std::pow(0.75f, 4) / 2), 3.0f);
    h.runFor(1.0);
    // The spin must end on the target itself, not on the last eased value just short of it.
    EXPECT_FLOAT_EQ(circleAngle(h), static_cast<float>(target));
    EXPECT_TRUE(plat::Log::contains("dot"));
}

TEST(FortuneWheel, ASpinThatLeavesSpinsStartsNoCooldown) {
    // Here the count starts at 2 and no free spin is added: one turn leaves 1.
    SceneHarness h(wheelScene(2));
    plat::SaveStore::shared().setInt("LangNum", 0);
    h.frame();
    wheelOf(h).turn();
    EXPECT_EQ(h.get<plat::UiText>("SpinsLeft")->text, "Spins left: 1");
    h.runFor(2.5);
    EXPECT_EQ(plat::SaveStore::shared().getInt("TURN"), 0);
    // With spins left, neither the saved cooldown nor the timer may start.
    EXPECT_FALSE(plat::SaveStore::shared().hasKey("TimeSave"));
    EXPECT_FALSE(h.get<Wait_Timer>("Timer")->Time_b);
}

TEST(FortuneWheel, AnExtraSpinDuringTheCooldownStopsItAndShowsZero) {
    SceneHarness h(wheelScene(0));
    plat::Clock::set(1'700'000'000);
    h.frame();
    wheelOf(h).turn();
    // Runs past the end of the spin, so the cooldown is counting with no spin in the way.
    h.runFor(3);
    ASSERT_EQ(plat::SaveStore::shared().getInt("TURN"), 1);
    wheelOf(h).turn();  // no spin left: nothing happens
    EXPECT_FALSE(wheelOf(h)._isSpinning);
    wheelOf(h).dopTurn();
    EXPECT_EQ(wheelOf(h).Curent_Turn, 1);
    EXPECT_EQ(plat::SaveStore::shared().getInt("TURN"), 0);
    // The key has to go as well: a timer that finds "TimeSave" when it is switched on resumes the
    // cooldown.
    EXPECT_FALSE(plat::SaveStore::shared().hasKey("TimeSave"));
    EXPECT_EQ(h.get<plat::UiText>("Countdown")->text, "00:00:00");
    EXPECT_FALSE(h.get<Wait_Timer>("Timer")->Time_b);
    EXPECT_EQ(h.get<plat::UiText>("SpinsLeft")->text, "Осталось вращений: 1");
}

TEST(FortuneWheel, TheEndOfTheCooldownGivesASpin) {
    SceneHarness h(wheelScene(0));
    plat::Clock::set(1'700'000'000);
    plat::SaveStore& store = plat::SaveStore::shared();
    // A saved cooldown with 1.5 s left. "Time" equals the clock, so nothing is taken off on
    // resuming.
    store.setInt("TURN", 1);
    store.setFloat("TimeSave", 1.5f);
    store.setString("Time", "1700000000");
    h.frame();
    EXPECT_EQ(wheelOf(h).Curent_Turn, 0);  // cooling down: no free spin
    // 2 s outlast the 1.5 s, so the timer runs out by itself and grants the spin through dopTurn.
    h.runFor(2);
    EXPECT_EQ(wheelOf(h).Curent_Turn, 1);
    EXPECT_EQ(store.getInt("TURN"), 0);
    EXPECT_TRUE(plat::Log::contains("dopTurn"));
}

TEST(FortuneWheel, TheSpinsLabelIsRussianOrElseEnglish) {
    struct Case {
        int langNum;  // -1: not stored
        const char* label;
    };
    const Case cases[] = {{-1, "Осталось вращений: 1"},
                          {1, "Осталось вращений: 1"},
                          {0, "Spins left: 1"},
                          {2, "Spins left: 1"},
                          {6, "Spins left: 1"}};
    for (const Case& c : cases) {
        SceneHarness h(wheelScene(0));
        // Stored before the first frame, in which the label gets its text; -1 leaves the key out
        // to test the default.
        if (c.langNum >= 0) plat::SaveStore::shared().setInt("LangNum", c.langNum);
        h.frame();
        EXPECT_EQ(h.get<plat::UiText>("SpinsLeft")->text, c.label) << "LangNum " << c.langNum;
    }
}

TEST(FortuneWheel, TheFirstStayAfterASpinDecidesEvenWithoutAPrizeTag) {
    SceneHarness h(R"({"objects": [
        {"name": "Bystander", "components": [{"type": "BoxCollider"}]},
        {"name": "Prize1", "active": false},
        {"name": "Wheel", "components": [{"type": "FortuneWell_V2", "Reward_panel": [null, "Prize1"]}]}]})");
    h.frame();
    FortuneWell_V2& wheel = *h.get<FortuneWell_V2>("Wheel");
    // Set by hand to the state in which a prize is due, with no spin needed.
    wheel.turnReward = true;
    // The contact uses up the pending prize although the collider has no prize tag.
    wheel.onTriggerStay(*h.get<plat::Collider>("Bystander"));
    EXPECT_FALSE(wheel.turnReward);
    // With this tag the contact would count as prize 1, so only the cleared flag holds the payment
    // back.
    h.object("Bystander")->tag = "Reward-1";
    wheel.onTriggerStay(*h.get<plat::Collider>("Bystander"));  // no prize due any more
    EXPECT_EQ(plat::SaveStore::shared().getInt("money"), 0);
    EXPECT_FALSE(h.object("Prize1")->activeSelf());
    // Panels are indexed by prize id, and this scene's list ends at 1.
    wheel.takeReward(9);  // no such panel: logged, nothing else
    EXPECT_TRUE(plat::Log::contains("Wheel: there is no prize panel 9"));
}

TEST(OlderWheel, StepsByHalfSectorsAndNamesOnlyTheTopOutcome) {
    // Seeds whose turn ends on the top (0 degrees) and elsewhere; both end on a multiple of 45.
    int texts = 0;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SceneHarness h(R"({"objects": [
            {"name": "Win", "components": [{"type": "RectTransform"}, {"type": "UiText", "text": ""}]},
            {"name": "Old", "components": [{"type": "FortuneWell", "WinT": "Win"}]}]})");
        h.frame();
        FortuneWell& old = *h.get<FortuneWell>("Old");
        plat::Random::seed(seed);
        old.Turn();
        EXPECT_FALSE(old.canTurn);
        h.runFor(8);
        ASSERT_TRUE(old.canTurn);
        const float angle = std::fmod(h.object("Old")->transform().localRotation(), 360.0f);
        // A step is 22.5 degrees, so an odd count such as 51 would stop at 1147.5, which is 67.5
        // past full turns; the wheel has to even that out. Multiples of 22.5 are exact in a float,
        // so comparing with 0 is sound.
        EXPECT_EQ(std::fmod(angle, 45.0f), 0.0f) << angle;
        EXPECT_EQ(h.get<plat::UiText>("Win")->text, angle == 0 ? "10 Cristallof" : "");
        texts += angle == 0;
    }
    // Without a stop at the top, the loop would have checked only the empty text.
    EXPECT_GT(texts, 0);
}

TEST(OlderWheel, AnAngleThatRoundsTo360IsNotTheTop) {
    SceneHarness h(R"({"objects": [
        {"name": "Win", "components": [{"type": "RectTransform"}, {"type": "UiText", "text": ""}]},
        {"name": "Old", "components": [{"type": "FortuneWell", "WinT": "Win"}]}]})");
    h.frame();
    plat::Random::seed(5);
    // Foretells the wheel's step count, so the start angle can be set back by just that many
    // steps; seeding again below makes Turn draw the same count.
    const int steps = plat::Random::range(50, 70);
    // Start where the last step lands on 359.7 degrees.
    h.object("Old")->transform().setLocalRotation(359.7f - 22.5f * static_cast<float>(steps));
    plat::Random::seed(5);
    h.get<FortuneWell>("Old")->Turn();
    h.runFor(8);
    // fmod keeps the sign of its operand, so ten full turns are added first in case the rotation
    // is still negative.
    EXPECT_NEAR(std::fmod(h.object("Old")->transform().localRotation() + 3600.0f, 360.0f), 359.7f, 0.01f);
    // 359.7 rounds to 360, yet the text must stay empty: a rounded 360 does not count as 0.
    EXPECT_EQ(h.get<plat::UiText>("Win")->text, "");
}

TEST(OlderWheel, ATurnCutShortBySwitchingTheWheelOffLetsItTurnAgain) {
    SceneHarness h(R"({"objects": [
        {"name": "Win", "components": [{"type": "RectTransform"}, {"type": "UiText", "text": ""}]},
        {"name": "Page", "children": [{"name": "Old", "components": [{"type": "FortuneWell", "WinT": "Win"}]}]}]})");
    h.frame();
    FortuneWell& old = *h.get<FortuneWell>("Page/Old");
    old.Turn();
    h.runFor(0.2);
    ASSERT_FALSE(old.canTurn);
    h.object("Page")->setActive(false);  // the player leaves the page mid-turn
    h.object("Page")->setActive(true);
    // The turn ended with the page, so it could no longer release canTurn at its finish; without a
    // reset the wheel would stay locked.
    EXPECT_TRUE(old.canTurn);
    old.Turn();
    EXPECT_FALSE(old.canTurn);
    h.runFor(8);
    EXPECT_TRUE(old.canTurn);
    const float angle = std::fmod(h.object("Page/Old")->transform().localRotation(), 360.0f);
    // The second turn began wherever the first was cut off and still has to end on a multiple of
    // 45.
    EXPECT_EQ(std::fmod(angle, 45.0f), 0.0f) << angle;

    // The script alone switched off and on: its turn goes on, and no second one can start meanwhile.
    old.Turn();
    h.runFor(0.2);
    old.setEnabled(false);
    old.setEnabled(true);
    // Unlike switching the page off, this leaves the turn running. Resetting canTurn here would
    // let a second turn start over the first.
    EXPECT_FALSE(old.canTurn) << "a turn still runs";
    h.runFor(8);
    EXPECT_TRUE(old.canTurn);
}
