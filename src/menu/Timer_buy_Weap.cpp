/*
 * Counts a weapon's waiting time down each frame and, at zero, writes the weapon's key to the save
 * store and has WeaponCompanion update the lock. The speed comes from the boost keys that Speed_Up
 * writes. A weapon marked Use_From_Ads never counts; Video_ADS only records the request that
 * Reward_manager grants later.
 */
#include "menu/Timer_buy_Weap.h"

#include <cmath>
#include <string>

#include "menu/WeaponCompanion.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/text/NumberFormat.h"
#include "platform/store/SaveStore.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"

namespace {

plat::SaveStore& store() { return plat::SaveStore::shared(); }

constexpr plat::Color kGold{1, 215.0f / 255.0f, 0, 1};

}  // namespace

void Timer_buy_Weap::start() {
    // With the timer left off, update returns at once and never overwrites the "For ADS" text.
    if (!Use_From_Ads) {
        timerIsRunning = true;
        return;
    }
    if (plat::UiText* label = timeText.get()) {
        label->color = kGold;
        label->setText("For ADS");
    }
}

void Timer_buy_Weap::update() {
    if (!timerIsRunning) return;
    if (timeRemaining <= 0)
        unlock();
    else
        timeRemaining -= plat::Time::deltaTime() * boostFactor();
    if (plat::UiText* label = timeText.get()) label->setText(clockText(timeRemaining));
}

void Timer_buy_Weap::unlock() {
    // Written before Dostup, which reads this key to switch the overlay.
    store().setString("BuyWeapon" + std::to_string(id), "");
    if (WeaponCompanion* locks = WeaponCompanion::instance.get()) locks->Dostup(id);
    plat::Log::info("Time has run out!");
    // Reset from a possibly negative value, so that update, which still writes the label after
    // this call, shows 00:00.
    timeRemaining = 0;
    timerIsRunning = false;
}

float Timer_buy_Weap::boostFactor() {
    switch (store().getInt("Activ_Bust")) {
        case 1:
            switch (store().getInt("Speed_Up_X=")) {
                case 1:
                    return 1.25f;
                case 2:
                    return 2;
                case 3:
                    return 3;
                case 4:
                    return 4;
                default:
                    return 0;
            }
        case 2:
            return 0;
        default:
            return 1;
    }
}

std::string Timer_buy_Weap::clockText(float seconds) {
    const int32_t minutes = plat::toInt32(std::floor(seconds / 60));
    const int32_t rest = plat::toInt32(std::floor(std::fmod(seconds, 60.0f)));
    return plat::NumberFormat::padded(minutes, 2) + ":" + plat::NumberFormat::padded(rest, 2);
}

void Timer_buy_Weap::Video_ADS(int reward) {
    // The id can only be checked where the scene has a weapon list; without one the request is
    // stored as given.
    if (WeaponCompanion* locks = WeaponCompanion::instance.get(); locks && !locks->hasWeapon(reward)) {
        plat::Log::warnf("{}: Video_ADS({}) names no weapon of the scene; nothing is asked for",
                         gameObject()->path(), reward);
        return;
    }
    // 2 marks the request as a weapon for grantPendingWeapon, where 1 means a character.
    store().setInt("Video_ADS", 2);
    store().setInt("Index_Reward", reward);
}

RAGROOM_TYPE(Timer_buy_Weap) {
    t.field("id", &Timer_buy_Weap::id);
    t.field("timeRemaining", &Timer_buy_Weap::timeRemaining);
    t.field("timeText", &Timer_buy_Weap::timeText);
    t.field("Use_From_Ads", &Timer_buy_Weap::Use_From_Ads);
    t.op("Video_ADS", &Timer_buy_Weap::Video_ADS);
}
