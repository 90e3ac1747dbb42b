/*
 * Settles what a rewarded video was for by reading two pending keys in the store. The start step
 * clears both, Close_Rewarded looks at the coin request first and then at the unlock, and
 * Close_Skipped clears both unpaid. Either close handler first sets the time scale back to 1,
 * because a request may have stopped the game.
 */
#include "menu/Reward_Checker.h"

#include "economy/_ScoreUpdateCounter.h"
#include "kick/ObgCompanion.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/store/SaveStore.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "unlocks/Pers_Controller.h"

namespace {

plat::SaveStore& store() { return plat::SaveStore::shared(); }

void payFourHundred() {
    store().setInt("money", plat::saturatingAdd(store().getInt("money"), 400));
    if (_ScoreUpdateCounter* coins = _ScoreUpdateCounter::instance.get()) coins->SetValue();
    if (Pers_Controller* characters = Pers_Controller::instance.get()) characters->ClosePanel();
    // Clearing the request keeps a later video from paying the same coins again.
    store().setInt("+400_Reward", 0);
}

// True when the unlock that waited was handed to its panel.
bool grantPendingUnlock(int kind) {
    if (kind == 1) {
        if (Pers_Controller* characters = Pers_Controller::instance.get()) characters->Rewarded();
        return true;
    }
    if (kind == 2) {
        if (ObgCompanion* items = ObgCompanion::instance.get()) items->Rewarded();
        return true;
    }
    if (kind != 0)
        plat::Log::warnf("\"Person_Reward\" holds {}, which names no reward; nothing is granted", kind);
    return false;
}

}  // namespace

void Reward_Checker::start() {
    // A request left in the store from before this scene started must not be paid by its first
    // video.
    store().setInt("+400_Reward", 0);
    store().setInt("Person_Reward", 0);
}

void Reward_Checker::Close_Rewarded() {
    plat::Time::setTimeScale(1);
    const int coinsPending = store().getInt("+400_Reward");
    if (coinsPending == 1) {
        payFourHundred();
        // Returning here limits a video to one reward: with coins and kind 2 both pending, only
        // the coins are paid.
        return;
    }
    if (coinsPending != 0)
        plat::Log::warnf("\"+400_Reward\" holds {}, which is no request; no coins are paid", coinsPending);
    const int kind = store().getInt("Person_Reward");
    // Kind 0 or an unknown kind stops here with its key untouched; 1 and 2 go on to be cleared.
    if (!grantPendingUnlock(kind)) return;
    store().setInt("Person_Reward", 0);
    plat::Log::info("Person_Reward  =  " + std::to_string(kind));
}

void Reward_Checker::Close_Skipped() {
    plat::Time::setTimeScale(1);
    store().setInt("+400_Reward", 0);
    store().setInt("Person_Reward", 0);
    plat::Log::info("rewarded video closed early: nothing is granted");
}

RAGROOM_TYPE(Reward_Checker) {
    t.op("Close_Rewarded", &Reward_Checker::Close_Rewarded);
    t.op("Close_Skipped", &Reward_Checker::Close_Skipped);
}
