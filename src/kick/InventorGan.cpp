/*
 * Handles a press on a gun slot: checks it, moves the highlight, then tells the other inventory
 * scripts. `GunInventory` gets the index, the spawner gets gun mode and the weapon slots lose
 * their highlight.
 */
#include "kick/InventorGan.h"

#include "kick/GunInventory.h"
#include "kick/InstaniateWeapon.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"

void InventorGan::awake() { instance = plat::Ref<InventorGan>(this); }

void InventorGan::SetGun(int index) {
    GunInventory* guns = GunInventory::instance.get();
    // The gun list decides how many slots exist; the highlight frames stand in for it when there
    // is no `GunInventory`.
    const size_t slots = guns ? guns->Guns.size() : Obvodka.size();
    if (index < 0 || static_cast<size_t>(index) >= slots) {
        plat::Log::warnf("gun slot {} does not exist (there are {}); the choice is ignored", index, slots);
        return;
    }
    // Checked before anything changes, so a refused choice keeps the old gun, highlight and mode.
    if (slotLocked(Locked_Panel, index, "gun")) return;
    switchAllOff(Obvodka);
    // There may be fewer frames than guns; a gun without a frame can still be chosen.
    if (static_cast<size_t>(index) < Obvodka.size())
        if (plat::SceneObject* frame = Obvodka[static_cast<size_t>(index)].get()) frame->setActive(true);
    if (guns) guns->indexWeapon = index;
    // Gun mode stops taps from spawning weapons and lets `GunInventory` switch guns.
    if (InstaniateWeapon* spawner = InstaniateWeapon::instance.get()) spawner->isGun = true;
    if (InventorySystem* weapons = invent.get()) weapons->noobvodka();
}

void InventorGan::N0_obvodca() { switchAllOff(Obvodka); }

RAGROOM_TYPE(InventorGan) {
    t.field("Obvodka", &InventorGan::Obvodka);
    t.field("invent", &InventorGan::invent);
    t.field("Locked_Panel", &InventorGan::Locked_Panel);
    t.op("SetGun", &InventorGan::SetGun);
    t.op("N0_obvodca", &InventorGan::N0_obvodca);
}
