/*
 * Runs a repeating round of rewards with one claim per local calendar day. The save store holds
 * the state: how many days of the round are claimed, and the day number of the last claim.
 * `claimedToday` and `claimedDays` read these and repair impossible values, so even a query such
 * as `canClaim` may write to the store. `Claim` saves first, then refreshes the cards, then tells
 * the listeners.
 */
#include "platform/services/DailyRewardCalendar.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <ctime>

#include <nlohmann/json.hpp>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"

namespace plat {

// Strict about keys, so a misspelt one fails the load instead of being ignored. Only "unit" is
// required; without "amount" or "crystal" the value already in `out` stays.
bool FieldCodec<DailyRewardRecord>::read(const nlohmann::json& j, DailyRewardRecord& out, LoadContext& ctx,
                                         const std::string& path) {
    if (!j.is_object()) return ctx.fail(path, "expected {\"unit\", \"amount\", \"crystal\"}");
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "unit" && it.key() != "amount" && it.key() != "crystal")
            return ctx.fail(path + "/" + it.key(), "unknown key \"" + it.key() + "\"");
    if (!j.contains("unit")) return ctx.fail(path, "a daily reward needs its \"unit\"");
    return FieldCodec<std::string>::read(j["unit"], out.unit, ctx, path + "/unit") &&
           (!j.contains("amount") ||
            FieldCodec<int32_t>::read(j["amount"], out.amount, ctx, path + "/amount")) &&
           (!j.contains("crystal") ||
            FieldCodec<bool>::read(j["crystal"], out.Crystall, ctx, path + "/crystal"));
}

std::vector<DailyRewardCalendar::Listener>& DailyRewardCalendar::listeners() {
    static std::vector<Listener> all;
    return all;
}

void DailyRewardCalendar::addClaimListener(const Tracked& owner, ClaimAction action) {
    listeners().push_back({Ref<const Tracked>(&owner), std::move(action)});
}

// Removes every listener of this owner, and on the way those whose owner is gone.
void DailyRewardCalendar::removeClaimListener(const Tracked& owner) {
    std::erase_if(listeners(),
                  [&owner](const Listener& l) { return l.owner.get() == &owner || !l.owner.get(); });
}

void DailyRewardCalendar::report(int day) {
    std::erase_if(listeners(), [](const Listener& l) { return !l.owner.get(); });
    // Copied: a handler may add or remove handlers.
    const std::vector<Listener> now = listeners();
    // The owner is checked again before each call, because an earlier handler may have destroyed
    // it. A handler removed during the report still runs this once if its owner lives.
    for (const Listener& l : now)
        if (l.owner.get()) l.run(day);
}

// Numbers the local date in days since 1 January 1970, so 2 January 1970 gives 1. Going through
// the date makes the number change at local midnight and keeps days of 23 or 25 hours as one step.
int32_t DailyRewardCalendar::calendarDay(double utcSeconds) {
    const std::time_t t = static_cast<std::time_t>(std::floor(utcSeconds));
    std::tm local{};
    localtime_r(&t, &local);
    using namespace std::chrono;
    // `tm_year` counts from 1900 and `tm_mon` from 0, hence the offsets.
    const year_month_day date{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                              day{static_cast<unsigned>(local.tm_mday)}};
    return static_cast<int32_t>(sys_days{date}.time_since_epoch().count());
}

void DailyRewardCalendar::awake() {
    instance = Ref<DailyRewardCalendar>(this);
    if (dayCount() < kMinDays)
        Log::warnf("{}: the daily reward calendar has {} days; it needs at least {}", gameObject()->path(),
                   dayCount(), kMinDays);
}

void DailyRewardCalendar::onEnable() { refresh(); }

// Days count from 1: day 1 is `rewards[0]`, and day 0 or one past the end gives null.
const DailyRewardRecord* DailyRewardCalendar::reward(int day) const {
    if (day < 1 || day > dayCount()) return nullptr;
    return &rewards[static_cast<size_t>(day - 1)];
}

bool DailyRewardCalendar::claimedToday() {
    SaveStore& store = SaveStore::shared();
    if (!store.hasKey(kLastDayKey)) return false;
    const int32_t last = store.getInt(kLastDayKey, INT32_MIN);
    const int32_t today = calendarDay(Clock::nowSeconds());
    // The key exists here, so getting the fallback back means the value is unusable. Deleting it
    // keeps the warning from coming back on every query.
    if (last == INT32_MIN) {
        Log::warn(
            "daily reward: the saved last claim day is not a day number; today's reward can be claimed");
        store.deleteKey(kLastDayKey);
        return false;
    }
    if (last > today) {
        // Trusting it would lock the calendar until that day comes; the next claim waits one day.
        Log::warnf(
            "daily reward: the last claim is dated day {}, after today ({}): the clock went back or the save "
            "was "
            "edited; the next reward comes tomorrow",
            last, today);
        // With 20010 saved on day 20000, the save becomes 20000: today counts as claimed and day
        // 20001 is open.
        store.setInt(kLastDayKey, today);
        return true;
    }
    // A last claim from any earlier day leaves today open, so missed days don't reset the round.
    return last == today;
}

int DailyRewardCalendar::claimedDays() {
    SaveStore& store = SaveStore::shared();
    const int32_t claimed = store.getInt(kClaimedKey, 0);
    // A count equal to `dayCount()` is valid and means a finished round; with 7 days, 8 is reset
    // to 0.
    if (claimed >= 0 && claimed <= dayCount()) return claimed;
    Log::warnf("daily reward: {} days claimed is not possible with {} days; the round starts again at day 1",
               claimed, dayCount());
    store.setInt(kClaimedKey, 0);
    return 0;
}

bool DailyRewardCalendar::canClaim() { return !rewards.empty() && !claimedToday(); }

int DailyRewardCalendar::nextDay() {
    const int claimed = claimedDays();
    // With 7 days, 0 claimed gives day 1, 6 gives day 7, and 7 wraps to day 1.
    return claimed >= dayCount() ? 1 : claimed + 1;
}

void DailyRewardCalendar::Claim() {
    if (rewards.empty()) {
        Log::warnf("{}: the daily reward calendar has no days to claim", gameObject()->path());
        return;
    }
    if (claimedToday()) {
        Log::info("daily reward: today's reward is already claimed");
        refresh();
        return;
    }
    const int day = nextDay();
    SaveStore& store = SaveStore::shared();
    // Both values are stored before `refresh` and `report`, so the cards and any handler that asks
    // already see today as claimed.
    store.setInt(kClaimedKey, day);
    store.setInt(kLastDayKey, calendarDay(Clock::nowSeconds()));
    Log::infof("daily reward: day {} claimed", day);
    refresh();
    report(day);
}

void DailyRewardCalendar::refresh() {
    const bool waiting = canClaim();
    int claimed = claimedDays();
    // Only while a claim is waiting: on the day the last reward is taken all cards stay marked,
    // and the marks clear once the next day opens.
    if (waiting && claimed >= dayCount()) claimed = 0;  // a full round done: the next one starts
    for (size_t i = 0; i < dayCards.size(); ++i) {
        SceneObject* card = dayCards[i].get();
        if (!card) continue;
        const int index = static_cast<int>(i);
        // `index` counts from 0, so with 3 claimed the first three cards are marked and the fourth
        // is today's. Missing cards or marks are skipped.
        if (SceneObject* mark = card->findChild("Claimed")) mark->setActive(index < claimed);
        if (SceneObject* mark = card->findChild("Today")) mark->setActive(waiting && index == claimed);
    }
    // Button and label are opposites; a calendar without rewards shows the label, as `canClaim` is
    // false.
    if (SceneObject* button = claimButton.get()) button->setActive(waiting);
    if (SceneObject* label = comeBackLabel.get()) label->setActive(!waiting);
}

}  // namespace plat

using plat::DailyRewardCalendar;

RAGROOM_TYPE(DailyRewardCalendar) {
    t.field("rewards", &DailyRewardCalendar::rewards);
    t.field("dayCards", &DailyRewardCalendar::dayCards);
    t.field("claimButton", &DailyRewardCalendar::claimButton);
    t.field("comeBackLabel", &DailyRewardCalendar::comeBackLabel);
    t.op("Claim", &DailyRewardCalendar::Claim);
}
