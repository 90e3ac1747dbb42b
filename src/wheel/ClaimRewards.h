#pragma once
// Credits a claimed day of the daily reward calendar by its unit name: coins, crystals, or the
// unlock of one premium item or character. Credits only while switched on.
#include "platform/core/Script.h"

class ClaimRewards : public plat::Script {
  public:
    static inline plat::Ref<ClaimRewards> instance;

    void OnClaimPrizeDailyRewards(int day);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
};
