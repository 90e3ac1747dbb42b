/*
 * Keeps a cooldown going across pauses and restarts by storing the seconds left together with the
 * clock time of saving. Start and enable resume it when "TURN" is 1: OnGoTime() takes both keys,
 * subtracts the time passed and sets Time_b, after which update() counts down and saves at
 * intervals. At zero, update() calls the wheel's dopTurn(), which sets "TURN" to 0 and calls back
 * into StopTimer().
 */
#include "wheel/Wait_Timer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/text/NumberFormat.h"
#include "platform/store/SaveStore.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "wheel/FortuneWell_V2.h"

using plat::Log;
using plat::SaveStore;

namespace {

constexpr int64_t kEarliestClock = -62135596800;  // 0001-01-01 00:00:00 UTC
constexpr int64_t kLatestClock = 253402300799;    // 9999-12-31 23:59:59 UTC

int64_t clockNow() {
    const double now = std::trunc(plat::Clock::nowSeconds());
    // The clamp comes before the cast because converting a double outside the int64 range is
    // undefined. A clock that is not finite counts as 0.
    return std::isfinite(now) ? static_cast<int64_t>(std::clamp<double>(now, kEarliestClock, kLatestClock)) : 0;
}

}  // namespace

void Wait_Timer::awake() { instance = plat::Ref<Wait_Timer>(this); }

void Wait_Timer::start() {
    resumeIfCoolingDown();
    plat::Engine::setTargetFrameRate(60);
}

void Wait_Timer::onEnable() {
    // start() resumes too; a second resume before the next save finds "TimeSave" already taken and
    // returns early.
    resumeIfCoolingDown();
    Log::info("Enable");
}

void Wait_Timer::onDisable() { SaveTime(); }

void Wait_Timer::onAppQuit() { SaveTime(); }

void Wait_Timer::resumeIfCoolingDown() {
    // SaveTime() writes "TimeSave" on disable and quit even when nothing is counting, so that key
    // alone does not prove a cooldown; "TURN" does.
    if (SaveStore::shared().getInt("TURN") == 1) OnGoTime();
}

std::optional<int64_t> Wait_Timer::secondsSinceSaved(int64_t now) {
    if (!SaveStore::shared().hasKey("Time")) {
        Log::warn(
            "Wait_Timer: \"TimeSave\" has no \"Time\" beside it; the cooldown goes on with no time taken "
            "off");
        return std::nullopt;
    }
    const std::string saved = SaveStore::shared().getString("Time");
    int64_t savedAt = 0;
    const auto [end, err] = std::from_chars(saved.data(), saved.data() + saved.size(), savedAt);
    // from_chars stops at the first character that is not a digit, so the end check is what
    // rejects text such as "120x".
    if (saved.empty() || err != std::errc() || end != saved.data() + saved.size()) {
        Log::warnf(
            "Wait_Timer: the saved clock \"{}\" is not a whole number of seconds; the cooldown goes on with "
            "no time taken off",
            saved);
        return std::nullopt;
    }
    // Only clocks of the years 1 to 9999 are clocks; anything else (the lowest 64-bit number, which
    // a clock of 1e30 seconds turned into) would overflow the subtraction below.
    if (savedAt < kEarliestClock || savedAt > kLatestClock) {
        Log::warnf("Wait_Timer: the saved clock \"{}\" is out of range; it counts as absent and the cooldown goes on "
                   "with no time taken off",
                   saved);
        return std::nullopt;
    }
    // With both clocks in range the difference fits easily. It is negative when the clock was set
    // back since the save.
    return now - savedAt;
}

void Wait_Timer::OnGoTime() {
    SaveStore& store = SaveStore::shared();
    if (!store.hasKey("TimeSave")) {
        Log::info("NotHasKey");
        return;
    }
    const int64_t now = clockNow();
    const int64_t elapsed = secondsSinceSaved(now).value_or(0);
    float r = store.getFloat("TimeSave");
    // Without this check a NaN would fail both comparisons below and reach timeValue, where
    // update() would treat the cooldown as over.
    if (!std::isfinite(r)) {
        Log::warnf("Wait_Timer: the saved cooldown {} is not a number of seconds; counting a full cooldown",
                   r);
        r = kCooldownSeconds;
    }
    if (r < static_cast<float>(elapsed)) {
        timeValue = TimeTest;
    } else {
        // With 43200 saved and 3600 s passed, 39600 remain. A clock set back one hour gives -3600
        // and so 46800, which is cut to 43200.
        r = r - static_cast<float>(elapsed);
        // No cooldown is longer than a full one, whatever a clock set far back (or an edited save)
        // makes of it.
        if (r > kCooldownSeconds) {
            Log::warnf(
                "Wait_Timer: {} s left is more than a full cooldown (the clock went back?); counting {} s", r,
                kCooldownSeconds);
            r = kCooldownSeconds;
        }
        TimeTest = r;
        timeValue = r;
    }
    // Taking the keys keeps a later resume from subtracting the same stretch of time twice.
    store.deleteKey("TimeSave");
    store.deleteKey("Time");
    Time_b = true;
    nextCheckpoint_ = 0;  // the keys were just taken: put them back on the next frame
}

void Wait_Timer::update() {
    if (!Time_b) return;
    if (timeValue > 0) {
        // The countdown follows frame time, while the save interval follows real time. The frame
        // that crosses zero still displays and returns; the spin is given on the next update.
        timeValue -= plat::Time::deltaTime();
        DisplayTime(timeValue);
        if (plat::Time::realtimeSinceStartup() >= nextCheckpoint_) {
            SaveTime();
            nextCheckpoint_ = plat::Time::realtimeSinceStartup() + kCheckpointSeconds;
        }
        return;
    }
    // Cleared first, so the end is handled once even when no wheel is there to call StopTimer().
    Time_b = false;
    if (FortuneWell_V2* wheel = FortuneWell_V2::instance.get())
        wheel->dopTurn();
    else
        Log::warn("Wait_Timer: the cooldown is over but there is no fortune wheel to give the spin to");
}

void Wait_Timer::SaveTime() {
    SaveStore& store = SaveStore::shared();
    // The two values belong together: the seconds left mean something only relative to the clock
    // written beside them.
    store.setFloat("TimeSave", timeValue);
    store.setString("Time", std::to_string(clockNow()));
}

void Wait_Timer::StopTimer() {
    // "Time" may stay behind, which has no effect because OnGoTime() returns when "TimeSave" is
    // absent.
    SaveStore::shared().deleteKey("TimeSave");
    timeValue = 0;
    DisplayTime(0);
    Time_b = false;
}

void Wait_Timer::DisplayTime(float timeToDisplay) {
    // The last frame can push the remainder below zero, which shows as 00:00:00. For 3725.5 s the
    // parts are 1 hour, 62 - 60 = 2 minutes and 5 seconds, shown as 01:02:05.
    const float t = timeToDisplay <= 0 ? 0.0f : timeToDisplay;
    const float h = std::floor(t / 60 / 60);
    const float m = std::floor(t / 60) - h * 60;
    const float s = std::floor(std::fmod(t, 60.0f));
    plat::UiText* label = Energytime.get();
    if (!label) return;
    label->setText(plat::NumberFormat::padded(plat::toInt32(h), 2) + ":" +
                   plat::NumberFormat::padded(plat::toInt32(m), 2) + ":" +
                   plat::NumberFormat::padded(plat::toInt32(s), 2));
}

RAGROOM_TYPE(Wait_Timer) {
    t.field("timeValue", &Wait_Timer::timeValue);
    t.field("TimeTest", &Wait_Timer::TimeTest);
    t.field("Energytime", &Wait_Timer::Energytime);
    t.field("Time_b", &Wait_Timer::Time_b);
    t.op("OnGoTime", &Wait_Timer::OnGoTime);
    t.op("SaveTime", &Wait_Timer::SaveTime);
    t.op("StopTimer", &Wait_Timer::StopTimer);
}
