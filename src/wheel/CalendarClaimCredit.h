#pragma once
// Credits a claimed day of the daily reward calendar as coins, and 10 crystals more when the
// day's amount is exactly 9999. Credits only while switched on.
#include "platform/core/Script.h"

class CalendarClaimCredit : public plat::Script {
  public:
    void OnClaimPrizeDailyRewards(int day);

    void onEnable() override;
    void onDisable() override;
};
