// The spin cooldown: resumes with the time that passed taken off, shows hh:mm:ss, and keeps its
// two keys in the store while it counts so a killed app loses at most a few seconds of it.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Clock.h"
#include "support/SceneHarness.h"
#include "wheel/Wait_Timer.h"

namespace {

constexpr double kNow = 1'700'000'000;

const char* kTimer = R"({"objects": [
    {"name": "Countdown", "components": [{"type": "RectTransform"}, {"type": "UiText", "text": "--"}]},
    {"name": "Timer", "active": false, "components": [{"type": "Wait_Timer", "Energytime": "Countdown"}]}]})";

struct Saved {
    const char* timeSave;  // null: no "TimeSave"
    const char* time;      // null: no "Time"
};

void store(const Saved& s) {
    plat::SaveStore& store = plat::SaveStore::shared();
    store.setInt("TURN", 1);
    if (s.timeSave) store.setFloat("TimeSave", std::stof(s.timeSave));
    if (s.time) store.setString("Time", s.time);
}

}  // namespace

TEST(WaitTimer, ResumesWithTheTimeThatPassedTakenOff) {
    struct Case {
        Saved saved;
        float timeTestBefore;
        float expected;
        const char* log;  // a line the resume must write, or null
    };
    const std::string at = std::to_string(static_cast<long long>(kNow));
    const std::string before100 = std::to_string(static_cast<long long>(kNow) - 100);
    const std::string before3h = std::to_string(static_cast<long long>(kNow) - 3 * 3600);
    const std::string after1h = std::to_string(static_cast<long long>(kNow) + 3600);
    const Case cases[] = {
        {{"43000", before100.c_str()}, 0, 42900, nullptr},
        {{"100", before3h.c_str()}, 0, 0, nullptr},    // ran out meanwhile: TimeTest (0 when fresh)
        {{"100", before3h.c_str()}, 55, 55, nullptr},  // ... whatever the last resume computed
        {{"100", after1h.c_str()}, 0, 3700, nullptr},  // the clock went back: the wait grows
        {{"43000", after1h.c_str()},
         0,
         43200,
         "Wait_Timer: 46600 s left is more than a full cooldown (the clock went back?); counting 43200 s"},
        {{"500", "12:00 yesterday"},
         0,
         500,
         "Wait_Timer: the saved clock \"12:00 yesterday\" is not a whole number of seconds; the cooldown "
         "goes on with no "
         "time taken off"},
        {{"500", "17e8"},
         0,
         500,
         "Wait_Timer: the saved clock \"17e8\" is not a whole number of seconds; the cooldown goes on with "
         "no time taken off"},
        // A clock of 1e30 seconds was once saved as the lowest 64-bit number.
        {{"500", "-9223372036854775808"},
         0,
         500,
         "Wait_Timer: the saved clock \"-9223372036854775808\" is out of range; it counts as absent and the "
         "cooldown goes on with no time taken off"},
        {{"500", "9223372036854775807"},
         0,
         500,
         "Wait_Timer: the saved clock \"9223372036854775807\" is out of range; it counts as absent and the "
         "cooldown goes on with no time taken off"},
        {{"500", nullptr},
         0,
         500,
         "Wait_Timer: \"TimeSave\" has no \"Time\" beside it; the cooldown goes on with no time taken off"},
    };
    for (const Case& c : cases) {
        SceneHarness h(kTimer);
        plat::Clock::set(kNow);
        store(c.saved);
        Wait_Timer& timer = *h.object("Timer")->getComponent<Wait_Timer>();
        timer.TimeTest = c.timeTestBefore;
        h.object("Timer")->setActive(true);
        EXPECT_FLOAT_EQ(timer.timeValue, c.expected)
            << c.saved.timeSave << " saved at " << (c.saved.time ? c.saved.time : "-");
        EXPECT_TRUE(timer.Time_b);
        EXPECT_FALSE(plat::SaveStore::shared().hasKey("TimeSave"));
        EXPECT_FALSE(plat::SaveStore::shared().hasKey("Time"));
        if (c.log) {
            EXPECT_TRUE(plat::Log::contains(c.log)) << c.log;
        }
    }
}

TEST(WaitTimer, WithoutASavedCooldownNothingRuns) {
    SceneHarness h(kTimer);
    plat::SaveStore::shared().setInt("TURN", 1);
    h.object("Timer")->setActive(true);
    h.frame();
    EXPECT_FALSE(h.object("Timer")->getComponent<Wait_Timer>()->Time_b);
    EXPECT_TRUE(plat::Log::contains("NotHasKey"));
    EXPECT_TRUE(plat::Log::contains("Enable"));
}

TEST(WaitTimer, ShowsHoursMinutesAndSecondsWithTwoDigits) {
    struct Case {
        float seconds;
        const char* shown;
    };
    const Case cases[] = {
        {3725.4f, "01:02:05"}, {43200, "12:00:00"}, {59.99f, "00:00:59"}, {-3, "00:00:00"}, {0, "00:00:00"}};
    for (const Case& c : cases) {
        SceneHarness h(kTimer);
        plat::Clock::set(kNow);
        store({std::to_string(c.seconds).c_str(), std::to_string(static_cast<long long>(kNow)).c_str()});
        h.object("Timer")->setActive(true);
        h.frame(0.0001f);  // one frame that takes (almost) nothing off
        EXPECT_EQ(h.get<plat::UiText>("Countdown")->text, c.seconds > 0 ? c.shown : "--") << c.seconds;
        Wait_Timer& timer = *h.object("Timer")->getComponent<Wait_Timer>();
        timer.StopTimer();
        EXPECT_EQ(h.get<plat::UiText>("Countdown")->text, "00:00:00");
        EXPECT_FALSE(timer.Time_b);
    }
}

TEST(WaitTimer, KeepsItsKeysWhileCountingAndOnEverySwitchOff) {
    SceneHarness h(kTimer);
    plat::Clock::set(kNow);
    store({"600", std::to_string(static_cast<long long>(kNow)).c_str()});
    h.object("Timer")->setActive(true);
    plat::SaveStore& s = plat::SaveStore::shared();
    h.frame();  // the first frame of counting puts the keys back
    ASSERT_TRUE(s.hasKey("TimeSave"));
    EXPECT_NEAR(s.getFloat("TimeSave"), 600, 0.1);
    h.runFor(12);
    // Written at most a checkpoint ago, the two keys agreeing with each other.
    EXPECT_NEAR(s.getFloat("TimeSave"), 588, Wait_Timer::kCheckpointSeconds + 0.1);
    const long long savedAt = std::stoll(s.getString("Time"));
    EXPECT_GE(savedAt, static_cast<long long>(kNow) + 12 - 5);
    EXPECT_LE(savedAt, static_cast<long long>(kNow) + 12);
    EXPECT_NEAR(s.getFloat("TimeSave") + static_cast<float>(savedAt - static_cast<long long>(kNow)), 600,
                1.1);
    h.object("Timer")->setActive(false);  // the panel closes
    EXPECT_NEAR(s.getFloat("TimeSave"), 588, 0.1);
    EXPECT_EQ(s.getString("Time"), std::to_string(static_cast<long long>(kNow) + 12));
}
