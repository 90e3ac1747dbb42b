/*
 * Shows or hides a lock overlay for each weapon according to the save store, once for all at start
 * and then for one weapon per Dostup call. Nothing is cached, so the store alone decides.
 */
#include "menu/WeaponCompanion.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"

namespace {

bool weaponLocked(int id) { return !plat::SaveStore::shared().hasKey("BuyWeapon" + std::to_string(id)); }

}  // namespace

void WeaponCompanion::start() {
    instance = plat::Ref<WeaponCompanion>(this);
    // The position in the list is the weapon id; empty slots are skipped.
    for (size_t i = 0; i < Loced.size(); ++i)
        if (plat::SceneObject* lock = Loced[i].get()) {
            lock->setActive(false);
            if (weaponLocked(static_cast<int>(i))) lock->setActive(true);
        }
}

// Whoever unlocks a weapon must write its key first, or the overlay stays on.
void WeaponCompanion::Dostup(int id_Pers) {
    if (!hasWeapon(id_Pers)) {
        plat::Log::warnf("{}: Dostup({}) names no weapon (there are {}); nothing changes",
                         gameObject()->path(), id_Pers, Loced.size());
        return;
    }
    if (plat::SceneObject* lock = Loced[static_cast<size_t>(id_Pers)].get())
        lock->setActive(weaponLocked(id_Pers));
}

RAGROOM_TYPE(WeaponCompanion) {
    t.field("Loced", &WeaponCompanion::Loced);
    t.op("Dostup", &WeaponCompanion::Dostup);
}
