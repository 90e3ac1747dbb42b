// The fortune wheel on the real menu: the free spin pays the prize of its sector and starts the
// 12-hour cooldown; the cooldown outlives quitting and killing the game and ends on the clock;
// a watched video gives an extra spin, a closed one nothing.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "scenario/MenuRun.h"
#include "support/SaveFile.h"
#include "wheel/Wait_Timer.h"

namespace {

constexpr long long kStart = 1'800'000'000;
constexpr double kCooldown = Wait_Timer::kCooldownSeconds;
// The saved clock is in whole seconds and the countdown a float that loses a little each frame.
constexpr double kClockSlack = 2;

struct Cooldown {
    double remaining;   // "TimeSave"
    long long savedAt;  // "Time"
    // The clock second at which the cooldown ends.
    double deadline() const { return static_cast<double>(savedAt) + remaining; }
};

std::optional<Cooldown> savedCooldown(const std::string& savePath) {
    const SaveFile save(savePath);
    const auto remaining = save.row("TimeSave");
    const auto savedAt = save.row("Time");
    if (!remaining || !savedAt) return std::nullopt;
    return Cooldown{std::stod(remaining->value), std::stoll(savedAt->value)};
}

// The one prize a spin paid, read from the save: coins, crystals or an unlock.
int prizesIn(const SaveFile& save) {
    return (save.intOr("money", 0) > 0) + (save.intOr("Kristall", 0) > 0) +
           save.row("BuyPers_Prem0").has_value() + save.row("BuyObg_Prem0").has_value();
}

const std::vector<std::string> kOpenAndSpin{pressAt(0.3, "WheelButton"), pressAt(0.6, "SpinButton")};

}  // namespace

TEST(WheelScenario, TheLastSpinPaysAndItsCooldownOutlivesQuittingAndEndsOnTheClock) {
    TempDir dir("ragroom-wheel");
    // The spin starts at 0.6 s, which starts the cooldown; the 8 s spin ends at 8.6 s; the game quits at 11.7 s.
    MenuRun spin{dir, kOpenAndSpin, 700, kStart};
    spin.name = "spin";
    const std::vector<std::string> spinLog = spin.play();
    EXPECT_EQ(countLines(spinLog, "Curent_Turn==0"), 1);
    {
        const SaveFile save(spin.save());
        EXPECT_EQ(save.intOr("TURN", -1), 1);
        EXPECT_LE(prizesIn(save), 1);
        EXPECT_TRUE(prizesIn(save) == 1 || countLines(spinLog, "8") == 1) << "a prize, or the empty sector";
    }
    const std::optional<Cooldown> afterSpin = savedCooldown(spin.save());
    ASSERT_TRUE(afterSpin) << "quitting saves the cooldown";
    EXPECT_NEAR(afterSpin->remaining, kCooldown - 11.1, 1.0);
    EXPECT_EQ(afterSpin->savedAt, kStart + 11);
    const long long moneyAfterSpin = SaveFile(spin.save()).intOr("money", 0);

    // An hour later: the countdown goes on where the clock says, and there is no spin to use.
    MenuRun hourLater{dir, {pressAt(0.3, "WheelButton"), pressAt(0.8, "SpinButton")}, 120, kStart + 3600};
    hourLater.name = "hour-later";
    const std::vector<std::string> laterLog = hourLater.play();
    const std::optional<Cooldown> later = savedCooldown(hourLater.save());
    ASSERT_TRUE(later);
    EXPECT_NEAR(later->deadline(), afterSpin->deadline(), kClockSlack);
    EXPECT_NEAR(later->remaining, kCooldown - 11.1 - 3600, 15);
    EXPECT_EQ(countLines(laterLog, "Curent_Turn==0"), 0);
    EXPECT_EQ(SaveFile(hourLater.save()).intOr("money", 0), moneyAfterSpin);

    // Past the deadline: the timer gives the spin back, and it can be used.
    MenuRun nextDay{dir, kOpenAndSpin, 700, static_cast<long long>(afterSpin->deadline()) + 60};
    nextDay.name = "next-day";
    const std::vector<std::string> nextLog = nextDay.play();
    EXPECT_EQ(countLines(nextLog, "dopTurn"), 1);
    EXPECT_EQ(countLines(nextLog, "Curent_Turn==0"), 1);
    EXPECT_EQ(SaveFile(nextDay.save()).intOr("TURN", -1), 1);
}

TEST(WheelScenario, AKilledGameLosesAtMostAFewSecondsOfTheCooldown) {
    TempDir dir("ragroom-wheel-kill");
    MenuRun spin{dir, kOpenAndSpin, 200000, kStart};
    spin.name = "spin";
    GameProcess game(spin.args());
    // Wait until the countdown has run a while on screen, then kill the game mid-count.
    std::optional<Cooldown> beforeKill;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < giveUp && game.running()) {
        beforeKill = savedCooldown(spin.save());
        if (beforeKill && beforeKill->remaining < kCooldown - 30) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(beforeKill && beforeKill->remaining < kCooldown - 30) << "the countdown never got going";
    game.kill(SIGKILL);
    ASSERT_EQ(game.wait().signal, SIGKILL);
    const std::optional<Cooldown> atKill = savedCooldown(spin.save());
    ASSERT_TRUE(atKill) << "a killed game still holds the countdown it showed";
    // The deadline of the countdown, as the spin's start fixed it: 43200 s after 0.6 s of play.
    const double deadline = static_cast<double>(kStart) + 0.6 + kCooldown;
    EXPECT_NEAR(atKill->deadline(), deadline, kClockSlack);

    MenuRun restart{dir, {pressAt(0.3, "WheelButton")}, 60, kStart + 7200};
    restart.name = "restart";
    restart.play();
    const std::optional<Cooldown> resumed = savedCooldown(restart.save());
    ASSERT_TRUE(resumed);
    // Counted on from the last save before the kill: at most a checkpoint's worth of seconds lost.
    EXPECT_GE(resumed->deadline(), deadline - kClockSlack);
    EXPECT_LE(resumed->deadline(), deadline + Wait_Timer::kCheckpointSeconds + kClockSlack);
    EXPECT_EQ(SaveFile(restart.save()).intOr("TURN", -1), 1);
}

TEST(WheelScenario, AWatchedVideoGivesAnExtraSpinAndAClosedOneNothing) {
    TempDir dir("ragroom-wheel-video");
    std::vector<std::string> replay = kOpenAndSpin;
    for (int prize = 1; prize <= 8; ++prize)
        replay.push_back(pressAt(9.0, "PrizeClaim" + std::to_string(prize)));
    for (const std::string& e :
         {pressAt(9.5, "ExtraSpin"), adAt(9.8, "close"), pressAt(10.2, "SpinButton"),
          pressAt(10.5, "ExtraSpin"), adAt(10.8, "complete"), pressAt(11.2, "SpinButton")})
        replay.push_back(e);
    MenuRun run{dir, replay, 1260, kStart};  // the second spin starts at 11.2 s and ends at 19.2 s
    run.scriptedAds = true;
    const std::vector<std::string> log = run.play();
    EXPECT_EQ(countLines(log, "dopTurn"), 1) << "only the watched video";
    EXPECT_EQ(countLines(log, "Curent_Turn==0"), 2) << "the first spin and the extra one";
    const std::optional<Cooldown> cooldown = savedCooldown(run.save());
    ASSERT_TRUE(cooldown);
    EXPECT_NEAR(cooldown->deadline(), static_cast<double>(kStart) + 11.2 + kCooldown, kClockSlack);
}

// What a spin leaves (its prize, "TURN" and the cooldown) is in the save from the frame it
// starts, so no moment of the 8 s spin or of the panel's closing can lose it or give it twice.
TEST(WheelScenario, AGameKilledMidSpinKeepsThePrizeAndTheCooldownAndOffersASpin13HoursLater) {
    TempDir dir("ragroom-wheel-midspin");
    MenuRun spin{dir, kOpenAndSpin, 200000, kStart};
    spin.name = "spin";
    GameProcess game(spin.args());
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < giveUp && game.running() && countLines(readLogLines(spin.log()), "dot") < 60)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    game.kill(SIGKILL);  // about one second into the spin
    ASSERT_EQ(game.wait().signal, SIGKILL);
    {
        const SaveFile save(spin.save());
        EXPECT_EQ(save.intOr("TURN", -1), 1) << "the spin was used";
        EXPECT_TRUE(prizesIn(save) == 1 || countLines(readLogLines(spin.log()), "8") == 1) << "and paid";
    }
    const std::optional<Cooldown> atKill = savedCooldown(spin.save());
    ASSERT_TRUE(atKill) << "the cooldown is saved with the spin";
    EXPECT_NEAR(atKill->deadline(), static_cast<double>(kStart) + 0.6 + kCooldown, kClockSlack);

    MenuRun later{dir, kOpenAndSpin, 90, kStart + 13 * 3600};
    later.name = "later";
    const std::vector<std::string> log = later.play();
    EXPECT_EQ(countLines(log, "NotHasKey"), 1) << "only the enable-then-start second resume";
    EXPECT_EQ(countLines(log, "dopTurn"), 1) << "the cooldown is over: a spin is offered";
    EXPECT_EQ(countLines(log, "Curent_Turn==0"), 1) << "and used";
}

TEST(WheelScenario, BackAtOnceAfterTheLastSpinThenQuittingKeepsPrizeAndCooldown) {
    TempDir dir("ragroom-wheel-back");
    // The spin ends at 8.6 s with its panel off; the game quits at 10 s.
    MenuRun spin{dir, {pressAt(0.3, "WheelButton"), pressAt(0.6, "SpinButton"), pressAt(0.7, "WheelBack")}, 600, kStart};
    spin.name = "spin";
    const std::vector<std::string> spinLog = spin.play();
    {
        const SaveFile save(spin.save());
        EXPECT_EQ(save.intOr("TURN", -1), 1);
        EXPECT_TRUE(prizesIn(save) == 1 || countLines(spinLog, "8") == 1) << "the prize is paid with the panel off";
    }
    const std::optional<Cooldown> saved = savedCooldown(spin.save());
    ASSERT_TRUE(saved) << "switching the panel off mid-spin keeps the cooldown";
    // Suspended from the Back press on; quitting saves the suspended countdown with the clock of
    // quitting, so the deadline is at most the seconds the panel stayed off later.
    EXPECT_GE(saved->deadline(), static_cast<double>(kStart) + 0.6 + kCooldown - kClockSlack);
    EXPECT_LE(saved->deadline(), static_cast<double>(kStart) + 10 + kCooldown + kClockSlack);

    MenuRun later{dir, kOpenAndSpin, 90, kStart + 13 * 3600};
    later.name = "later";
    const std::vector<std::string> log = later.play();
    EXPECT_EQ(countLines(log, "dopTurn"), 1) << "13 hours later a spin is offered";
    EXPECT_EQ(countLines(log, "Curent_Turn==0"), 1);
}
