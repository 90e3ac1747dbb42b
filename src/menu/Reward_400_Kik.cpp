/*
 * Freezes game time and marks the coin request as pending; Reward_Checker later clears the mark
 * and restores the time scale.
 */
#include "menu/Reward_400_Kik.h"

#include "platform/store/SaveStore.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"

void Reward_400_Kik::ExampleOpenRewardAd(int /*id*/) {
    plat::Time::setTimeScale(0);
    plat::SaveStore::shared().setInt("+400_Reward", 1);
}

RAGROOM_TYPE(Reward_400_Kik) { t.op("ExampleOpenRewardAd", &Reward_400_Kik::ExampleOpenRewardAd); }
