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

// True when `local` (in the collider object's own frame) lies in the collider's shape.
bool shapeHolds(const plat::Collider& c, plat::Vec2 local) {
    const plat::Vec2 p = local - c.offset;
    if (const auto* box = dynamic_cast<const plat::BoxCollider*>(&c))
        return std::abs(p.x) <= box->size.x * 0.5f && std::abs(p.y) <= box->size.y * 0.5f;
    if (const auto* circle = dynamic_cast<const plat::CircleCollider*>(&c))
        return p.x * p.x + p.y * p.y <= circle->radius * circle->radius;
    const auto* polygon = dynamic_cast<const plat::PolygonCollider*>(&c);
    if (!polygon) return false;
    for (const auto& path : polygon->paths) {
        // A convex path holds the point when it lies on the same side of every edge.
        bool left = false, right = false;
        for (size_t i = 0; i < path.size(); ++i) {
            const plat::Vec2 a = path[i], b = path[(i + 1) % path.size()];
            const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
            left |= cross > 0;
            right |= cross < 0;
        }
        if (path.size() >= 3 && !(left && right)) return true;
    }
    return false;
}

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
    // Counted before the spin, which settles what it leaves (spins or the cooldown) at once.
    --Curent_Turn;
    Spin();
    showSpinsLeft();
}

// The whole outcome of a spin (its prize, and the cooldown after the last one) goes into the store
// in the frame the spin starts, as one commit: a kill during the spin, Back during it or a scene
// change cannot lose the prize or the cooldown, nor leave the spin to be used again. The turning
// wheel and the prize panel at its end only show what is already settled.
void FortuneWell_V2::Spin() {
    _isSpinning = true;
    const int target = plat::Random::range(2000, 4200);
    plat::SceneObject* circle = wheelCircle.get();
    if (!circle) {
        Log::warnf("{}: FortuneWell_V2 has no wheelCircle to turn; the spin ends at once",
                   gameObject()->path());
        settleSpin(0);
        spinEnd(0);
        return;
    }
    const int prize = prizeWhereItStops(*circle, static_cast<float>(target));
    settleSpin(prize);
    plat::Ref<plat::SceneObject> turning(circle);
    scene()->tweens().tween(
        this, startAngle(circle->transform().localRotation()), static_cast<float>(target),
        static_cast<float>(spinDuration), 0, plat::Ease::QuarticInOut,
        [turning](float angle) {
            if (plat::SceneObject* c = turning.get()) c->transform().setLocalRotation(angle);
            Log::info("dot");
        },
        [this, prize] { spinEnd(prize); });
}

int FortuneWell_V2::prizeWhereItStops(plat::SceneObject& circle, float stopDegrees) {
    const plat::Collider* pointer = gameObject()->getComponent<plat::Collider>();
    if (!pointer) {
        Log::warnf("{}: FortuneWell_V2 has no pointer collider; no sector can win", gameObject()->path());
        return 0;
    }
    // The point of the wheel that will stand under the pointer's centre once the wheel is at
    // `stopDegrees`, found on the wheel as it stands now.
    const plat::Vec2 tip = transform().transformPoint(pointer->offset);
    plat::Transform& wheel = circle.transform();
    const plat::Vec2 onWheel = wheel.inverseTransformPoint(tip).rotated(wheel.localRotation() - stopDegrees);
    const plat::Vec2 there = wheel.transformPoint(onWheel);
    for (plat::SceneObject* sector : wheel.children()) {
        for (const Prize& prize : kPrizes) {
            if (sector->tag != prize.tag) continue;
            const plat::Collider* shape = sector->getComponent<plat::Collider>();
            if (shape && shapeHolds(*shape, sector->transform().inverseTransformPoint(there))) return prize.id;
        }
    }
    return 0;  // between sectors, or a sector without a prize tag: no prize
}

void FortuneWell_V2::settleSpin(int prize) {
    SaveStore& store = SaveStore::shared();
    if (Curent_Turn != 0) {
        store.setInt("TURN", 0);
    } else {
        Log::info("Curent_Turn==0");
        Wait_Timer* timer = waitT.get();
        if (timer) timer->SaveTime();
        store.setInt("TURN", 1);
        store.setFloat("TimeSave", Wait_Timer::kCooldownSeconds);
        if (timer) {
            timer->OnGoTime();
            // The resume took the keys; they go back in this same frame, so no commit holds a
            // running cooldown without them.
            timer->SaveTime();
        }
    }
    for (const Prize& p : kPrizes) {
        if (p.id != prize) continue;
        if (p.balanceKey) store.setInt(p.balanceKey, plat::saturatingAdd(store.getInt(p.balanceKey), p.amount));
        if (p.presenceKey) store.setString(p.presenceKey, "");
        if (p.logLine) Log::info(p.logLine);
    }
}

void FortuneWell_V2::spinEnd(int prize) {
    onSpinStartEvent = nullptr;
    _isSpinning = false;
    if (prize > 0) takeReward(prize);
    turnReward = true;
}

void FortuneWell_V2::onTriggerStay(plat::Collider&) {
    // The prize was settled when the spin started; the first stay after the spin only marks that
    // it has been shown.
    turnReward = false;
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
