/*
 * Settles what the end of a rewarded video grants, working from requests that other code leaves in
 * the save store: "Video_ADS" and "Index_Reward" name a weapon or character, "X2" a boost option.
 * Close_Video_Ads handles both requests in turn, then plays the effect if one is set.
 */
#include "menu/Reward_manager.h"

#include <string>

#include "menu/Speed_Up.h"
#include "menu/WeaponCompanion.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "platform/core/TypeRegistry.h"

namespace {

plat::SaveStore& store() { return plat::SaveStore::shared(); }

}  // namespace

void Reward_manager::Close_Video_Ads() {
    grantPendingWeapon();
    countBoostVideo();
    if (plat::ParticleSystem* effect = ima.get()) effect->play();
}

void Reward_manager::grantPendingWeapon() {
    const int kind = store().getInt("Video_ADS");
    if (kind != 1 && kind != 2) {
        if (kind != 0)
            plat::Log::warnf("\"Video_ADS\" holds {}, which names no reward; nothing is unlocked", kind);
        return;
    }
    const int id = store().getInt("Index_Reward");
    WeaponCompanion* weapons = WeaponCompanion::instance.get();
    // With a weapon list in the scene, a weapon id must lie within it. A character, or a weapon
    // where no list exists, only needs an id of 0 or more.
    const bool known = kind == 2 && weapons ? weapons->hasWeapon(id) : id >= 0;
    if (!known) {
        plat::Log::warnf("\"Index_Reward\" holds {}, which names no {}; nothing is unlocked", id,
                         kind == 2 ? "weapon" : "character");
        return;
    }
    if (kind == 1) {
        store().setString("BuyPers" + std::to_string(id), "");
        return;
    }
    // The key comes first: Dostup looks it up to decide whether the lock overlay still shows.
    store().setString("BuyWeapon" + std::to_string(id), "");
    if (weapons) weapons->Dostup(id);
}

void Reward_manager::countBoostVideo() {
    const int option = store().getInt("X2");
    // 0 is also what Close_Skipped and a completed boost leave behind; 4 and 5 end here uncounted.
    if (option == 0 || option == 4 || option == 5) return;
    if (option < 0) {
        plat::Log::warnf("\"X2\" holds {}, which names no boost option; no video is counted", option);
        return;
    }
    Speed_Up* boost = Speed_Up::instance.get();
    if (!boost) {
        plat::Log::warn("a boost video was watched in a scene with no boost panel; it is not counted");
        return;
    }
    // "X2" keeps the option until Close_reward reaches its target, so the next video counts
    // towards it too.
    boost->Close_reward(option);
    if (option <= 3) plat::Log::info("X_Speed");
}

void Reward_manager::Close_Skipped() {
    store().setInt("Video_ADS", 0);
    store().setInt("X2", 0);
    plat::Log::info("rewarded video closed early: nothing is granted");
}

RAGROOM_TYPE(Reward_manager) {
    t.field("ima", &Reward_manager::ima);
    t.op("Close_Video_Ads", &Reward_manager::Close_Video_Ads);
    t.op("Close_Skipped", &Reward_manager::Close_Skipped);
}
