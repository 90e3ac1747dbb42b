#include "ScriptedThrows.h"

#include "kick/InstaniateWeapon.h"
#include "kick/WeaponKick.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace bench {
namespace {

// Beside the hanging ragdoll (about x -0.5..0.5, y 0.8..4.1), inside the walls and under the ceiling.
constexpr float kSideNearX = 2.6f, kSideFarX = 7.3f;
constexpr float kLowY = 1.4f, kHighY = 6.6f;
// Above the ragdoll's head, where a dropped bomb falls onto it.
constexpr float kDropHalfWidth = 0.6f, kDropY = 6.4f;

}  // namespace

bool ScriptedThrows::load(plat::Scene& arena, std::string& error) {
    InstaniateWeapon* spawner = arena.findObjectOfType<InstaniateWeapon>();
    if (!spawner || spawner->Weapon.empty()) {
        error = "the arena has no weapon spawner with weapons";
        return false;
    }
    weapons_ = spawner->Weapon;
    return true;
}

// A small fixed sequence of its own, so the throws are the same in every run and build whatever the
// game draws from its random source.
float ScriptedThrows::nextUnit() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

bool ScriptedThrows::throwNext(plat::Scene& arena) {
    const plat::Template& weapon = weapons_[static_cast<size_t>(thrown_) % weapons_.size()];
    const float side = (thrown_ / static_cast<int>(weapons_.size())) % 2 == 0 ? -1.0f : 1.0f;
    const float x = side * (kSideNearX + (kSideFarX - kSideNearX) * nextUnit());
    const float y = kLowY + (kHighY - kLowY) * nextUnit();
    const float dropX = kDropHalfWidth * (2 * nextUnit() - 1);
    ++thrown_;
    plat::SceneObject* o = arena.spawn(weapon, {x, y, 0}, 0);
    if (!o) return false;
    if (!o->getComponent<WeaponKick>()) o->transform().setPosition({dropX, kDropY, 0});
    return true;
}

}  // namespace bench
