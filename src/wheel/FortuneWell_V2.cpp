#include "wheel/FortuneWell_V2.h"

#include <array>
#include <cmath>
#include <string>

#include "menu/AdService.h"
#include "platform/physics/Collider.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/store/SaveStore.h"
#include "platform/core/Scene.h"
#include "platform/core/SetActive.h"
#include "platform/core/TweenManager.h"
#include "platform/core/TypeRegistry.h"
#include "wheel/Wait_Timer.h"

using plat::Log;
using plat::SaveStore;

namespace {

struct Prize {
    const char* tag;
    int id;
    const char* balanceKey;  // the balance it raises, or null
    int amount;
    const char* presenceKey;  // the unlock it writes, or null
    const char* logLine;      // null: none
};

constexpr std::array<Prize, 8> kPrizes{{
    {"Reward-1", 1, "money", 15, nullptr, "1"},
    {"Reward-2", 2, nullptr, 0, "BuyPers_Prem0", "2"},
    {"Reward-3", 3, "money", 30, nullptr, nullptr},
    {"Reward-4", 4, "Kristall", 5, nullptr, "4"},
    {"Reward-5", 5, "money", 100, nullptr, "5"},
    {"Reward-6", 6, nullptr, 0, "BuyObg_Prem0", "6"},
    {"Reward-7", 7, "Kristall", 10, nullptr, "7"},
    {"Reward-8", 8, nullptr, 0, nullptr, "8"},
}};

// The angle a turn starts from, as the wheel's own 0 to 360 degrees.
float startAngle(float degrees) {
    const float a = std::fmod(degrees, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

}  // namespace

void FortuneWell_V2::start() {
    SaveStore& store = SaveStore::shared();
    turnReward = false;
    if (Curent_Turn == 0 && store.getInt("TURN") == 0) {
        Curent_Turn = 1;
        Log::info("Curent_Turn  =  " + std::to_string(store.getInt("TURN")));
    }
    instance = plat::Ref<FortuneWell_V2>(this);
    lang = store.getInt("LangNum", 1);
    showSpinsLeft();
}

void FortuneWell_V2::showSpinsLeft() {
    plat::UiText* label = Count_Turn_Text.get();
    if (!label) return;
    // The wheel writes this label itself, in Russian or else in English.
    label->setText((lang == 1 ? "Осталось вращений: " : "Spins left: ") + std::to_string(Curent_Turn));
}

void FortuneWell_V2::turn() {
    if (Curent_Turn <= 0) return;
    Spin();
    --Curent_Turn;
    showSpinsLeft();
}

void FortuneWell_V2::Spin() {
    _isSpinning = true;
    const int target = plat::Random::range(2000, 4200);
    plat::SceneObject* circle = wheelCircle.get();
    if (!circle) {
        Log::warnf("{}: FortuneWell_V2 has no wheelCircle to turn; the spin ends at once",
                   gameObject()->path());
        spinEnd();
        return;
    }
    plat::Ref<plat::SceneObject> turning(circle);
    scene()->tweens().tween(
        this, startAngle(circle->transform().localRotation()), static_cast<float>(target),
        static_cast<float>(spinDuration), 0, plat::Ease::QuarticInOut,
        [turning](float angle) {
            if (plat::SceneObject* c = turning.get()) c->transform().setLocalRotation(angle);
            Log::info("dot");
        },
        [this] { spinEnd(); });
}

void FortuneWell_V2::spinEnd() {
    onSpinStartEvent = nullptr;
    _isSpinning = false;
    SaveStore& store = SaveStore::shared();
    if (Curent_Turn != 0) {
        store.setInt("TURN", 0);
    } else {
        Log::info("Curent_Turn==0");
        Wait_Timer* timer = waitT.get();
        if (timer) timer->SaveTime();
        store.setInt("TURN", 1);
        store.setFloat("TimeSave", Wait_Timer::kCooldownSeconds);
        if (timer) timer->OnGoTime();
    }
    turnReward = true;
}

void FortuneWell_V2::onTriggerStay(plat::Collider& other) {
    if (!turnReward) return;
    turnReward = false;  // the first stay after a spin decides, whatever it meets
    const std::string& tag = other.gameObject()->tag;
    for (const Prize& prize : kPrizes) {
        if (tag != prize.tag) continue;
        SaveStore& store = SaveStore::shared();
        if (prize.balanceKey)
            store.setInt(prize.balanceKey, plat::saturatingAdd(store.getInt(prize.balanceKey), prize.amount));
        if (prize.presenceKey) store.setString(prize.presenceKey, "");
        if (prize.logLine) Log::info(prize.logLine);
        takeReward(prize.id);
        return;
    }
}

void FortuneWell_V2::takeReward(int id) {
    if (id < 0 || static_cast<size_t>(id) >= Reward_panel.size() ||
        !Reward_panel[static_cast<size_t>(id)].get()) {
        Log::warnf("{}: there is no prize panel {}", gameObject()->path(), id);
        return;
    }
    Reward_panel[static_cast<size_t>(id)]->setActive(true);
}

void FortuneWell_V2::ClaimReward() {
    for (size_t i = 1; i < Reward_panel.size(); ++i) plat::setActive(Reward_panel[i], false);
}

void FortuneWell_V2::VideoAds_for_DopTurn() {
    AdService* ads = AdService::instance.get();
    if (!ads) {
        Log::warn("FortuneWell_V2: no AdService; no video, no extra spin");
        return;
    }
    ads->ShowRewarded(*this, [this] { dopTurn(); });
}

void FortuneWell_V2::dopTurn() {
    Log::info("Turn");
    ++Curent_Turn;
    _isSpinning = false;
    SaveStore::shared().setInt("TURN", 0);
    if (Wait_Timer* timer = waitT.get()) timer->StopTimer();
    showSpinsLeft();
    Log::info("dopTurn");
}

void FortuneWell_V2::OnSpinStart(std::function<void()> action) { onSpinStartEvent = std::move(action); }

RAGROOM_TYPE(FortuneWell_V2) {
    t.field("waitT", &FortuneWell_V2::waitT);
    t.field("Curent_Turn", &FortuneWell_V2::Curent_Turn);
    t.field("spinDuration", &FortuneWell_V2::spinDuration);
    t.field("wheelCircle", &FortuneWell_V2::wheelCircle);
    t.field("Count_Turn_Text", &FortuneWell_V2::Count_Turn_Text);
    t.field("Reward_panel", &FortuneWell_V2::Reward_panel);
    t.op("turn", &FortuneWell_V2::turn);
    t.op("Spin", &FortuneWell_V2::Spin);
    t.op("VideoAds_for_DopTurn", &FortuneWell_V2::VideoAds_for_DopTurn);
    t.op("dopTurn", &FortuneWell_V2::dopTurn);
    t.op("takeReward", &FortuneWell_V2::takeReward);
    t.op("ClaimReward", &FortuneWell_V2::ClaimReward);
}
