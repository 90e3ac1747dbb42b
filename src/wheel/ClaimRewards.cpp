/*
 * Maps a claimed calendar day to writes in the save store, choosing the key by the text of the
 * record's unit. The listener lives from enable to disable, and a claim ends in a save whether or
 * not a record was found.
 */
#include "wheel/ClaimRewards.h"

#include <string>

#include "platform/services/DailyRewardCalendar.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/store/SaveStore.h"
#include "platform/core/TypeRegistry.h"

using plat::DailyRewardCalendar;
using plat::Log;
using plat::SaveStore;

void ClaimRewards::awake() { instance = plat::Ref<ClaimRewards>(this); }

void ClaimRewards::onEnable() {
    DailyRewardCalendar::addClaimListener(*this, [this](int day) { OnClaimPrizeDailyRewards(day); });
}

void ClaimRewards::onDisable() { DailyRewardCalendar::removeClaimListener(*this); }

void ClaimRewards::OnClaimPrizeDailyRewards(int day) {
    SaveStore& store = SaveStore::shared();
    const DailyRewardCalendar* calendar = DailyRewardCalendar::instance.get();
    const plat::DailyRewardRecord* record = calendar ? calendar->reward(day) : nullptr;
    if (!record) {
        Log::warnf("ClaimRewards: the calendar has no reward for day {}", day);
        store.save();
        return;
    }
    Log::info(record->unit);
    Log::info(std::to_string(record->amount));
    // The comparison is exact, and the unit is spelled "Cristall" while the balance key is
    // "Kristall". A unit that matches no branch is logged and credits nothing.
    if (record->unit == "Cristall") {
        store.setInt("Kristall", plat::saturatingAdd(store.getInt("Kristall"), record->amount));
        Log::info("+Kristall");
    } else if (record->unit == "Coins") {
        store.setInt("money", plat::saturatingAdd(store.getInt("money"), record->amount));
    } else if (record->unit == "Shotgun") {
        // Presence of the key is what unlocks, as UnlockPanel describes, so the record's amount
        // plays no part and a repeated claim changes nothing further.
        store.setString("BuyObg_Prem1", "");
    } else if (record->unit == "Boxy man") {
        store.setString("BuyPers_Prem1", "");
    }
    store.save();
}

RAGROOM_TYPE(ClaimRewards) { t.op("OnClaimPrizeDailyRewards", &ClaimRewards::OnClaimPrizeDailyRewards); }
