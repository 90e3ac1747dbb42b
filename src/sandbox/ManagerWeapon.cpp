/*
 * Both classes show one object of a list through showOnly, which hides everything before switching
 * the chosen one on. ManagerWeapon is told the id; ShotBot reads it from the touched weapon's
 * marker.
 */
#include "sandbox/ManagerWeapon.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "sandbox/Spawn_Weapon.h"
#include "sandbox/index_SC.h"

namespace {

void showOnly(std::vector<plat::Ref<plat::SceneObject>>& list, int id) {
    for (auto& ref : list)
        if (plat::SceneObject* o = ref.get()) o->setActive(false);
    // An id outside the list, such as the -1 passed by start, leaves everything hidden.
    if (id >= 0 && static_cast<size_t>(id) < list.size())
        if (plat::SceneObject* o = list[static_cast<size_t>(id)].get()) o->setActive(true);
}

}  // namespace

void ManagerWeapon::start() { showOnly(Gun, -1); }

void ManagerWeapon::Set_Gun(int id) { showOnly(Gun, id); }

void ShotBot::onTriggerEnter(plat::Collider& other) {
    plat::SceneObject* touched = other.gameObject();
    if (!touched || touched->tag != "Weapon") return;
    const index_SC* marker = touched->getComponent<index_SC>();
    // A weapon without a marker counts as entry 0.
    index = marker ? marker->id : 0;
    if (index < 0 || static_cast<size_t>(index) >= Weapon.size())
        plat::Log::warnf("{}: no weapon {} to show", gameObject()->path(), index);
    showOnly(Weapon, index);
    touched->setActive(false);
    // With its count back at 0, the spawner treats the next placement as a first one.
    if (Spawn_Weapon* spawner = Spawn_Weapon::instance.get()) spawner->i = 0;
}

RAGROOM_TYPE(ManagerWeapon) {
    t.field("Gun", &ManagerWeapon::Gun);
    t.op("Set_Gun", &ManagerWeapon::Set_Gun);
}
RAGROOM_TYPE(ShotBot) { t.field("Weapon", &ShotBot::Weapon); }
