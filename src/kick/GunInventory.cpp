/*
 * Applies the gun choice that `InventorGan` stores in `indexWeapon`. It does so only while the
 * pointer is held and the spawner is in gun mode, so choosing a slot does not switch guns by
 * itself.
 */
#include "kick/GunInventory.h"

#include "kick/InstaniateWeapon.h"
#include "kick/InventorGan.h"
#include "platform/input/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"

void GunInventory::awake() { instance = plat::Ref<GunInventory>(this); }

void GunInventory::update() {
    InstaniateWeapon* spawner = InstaniateWeapon::instance.get();
    if (!plat::Input::pointerHeld() || !spawner || !spawner->isGun) return;
    // An index outside the list leaves each gun as it was.
    if (indexWeapon < 0 || indexWeapon >= static_cast<int>(Guns.size())) return;
    if (plat::SceneObject* gun = Guns[static_cast<size_t>(indexWeapon)].get()) gun->setActive(true);
    for (size_t i = 0; i < Guns.size(); ++i) {
        if (static_cast<int>(i) == indexWeapon) continue;
        // The selected gun is already on by now; the others are switched off only if their own
        // flag is still set.
        if (plat::SceneObject* other = Guns[i].get(); other && other->activeSelf()) other->setActive(false);
        if (InventorGan* slots = InventorGan::instance.get()) slots->N0_obvodca();
    }
}

RAGROOM_TYPE(GunInventory) { t.field("Guns", &GunInventory::Guns); }
