/*
 * Turns a claim event from the daily reward calendar into balance writes. Enabling registers a
 * listener and disabling removes it; each claim looks up the day's record, raises "money" by its
 * amount and ends with a save.
 */
#include "wheel/CalendarClaimCredit.h"

#include <string>

#include "platform/services/DailyRewardCalendar.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/store/SaveStore.h"
#include "platform/core/TypeRegistry.h"

using plat::DailyRewardCalendar;
using plat::Log;
using plat::SaveStore;

namespace {
constexpr int kCrystalBonusAmount = 9999;
constexpr int kCrystalBonus = 10;
}  // namespace

void CalendarClaimCredit::onEnable() {
    DailyRewardCalendar::addClaimListener(*this, [this](int day) { OnClaimPrizeDailyRewards(day); });
}

void CalendarClaimCredit::onDisable() { DailyRewardCalendar::removeClaimListener(*this); }

void CalendarClaimCredit::OnClaimPrizeDailyRewards(int day) {
    SaveStore& store = SaveStore::shared();
    const DailyRewardCalendar* calendar = DailyRewardCalendar::instance.get();
    const plat::DailyRewardRecord* record = calendar ? calendar->reward(day) : nullptr;
    // Null covers both a missing calendar and a day without a record; no balance changes, but the
    // store is still saved.
    if (!record) {
        Log::warnf("CalendarClaimCredit: the calendar has no reward for day {}", day);
        store.save();
        return;
    }
    // The flag only adds a log line; what gets credited depends on the amount alone.
    if (record->Crystall) Log::info("GetCrystall");
    Log::info(record->unit);
    Log::info(std::to_string(record->amount));
    // The bonus comes on top of the coins: 9999 adds 10 to "Kristall" and 9999 to "money", while
    // 9998 adds coins only.
    if (record->amount == kCrystalBonusAmount) {
        store.setInt("Kristall", plat::saturatingAdd(store.getInt("Kristall"), kCrystalBonus));
        Log::info("+Kristall");
    }
    store.setInt("money", plat::saturatingAdd(store.getInt("money"), record->amount));
    store.save();
}

RAGROOM_TYPE(CalendarClaimCredit) {
    t.op("OnClaimPrizeDailyRewards", &CalendarClaimCredit::OnClaimPrizeDailyRewards);
}
