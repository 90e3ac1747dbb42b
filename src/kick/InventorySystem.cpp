/*
 * Handles a press on a weapon slot and holds the highlight and lock helpers that the gun slots use
 * too. `SetWeapon` validates the index, checks the lock, and only then updates the spawner and the
 * frames. The spawner reads the stored index when a tap later creates a weapon.
 */
#include "kick/InventorySystem.h"

#include "kick/InstaniateWeapon.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"

void switchAllOff(const std::vector<plat::Ref<plat::SceneObject>>& objects) {
    for (const auto& o : objects)
        if (plat::SceneObject* obj = o.get()) obj->setActive(false);
}

bool slotLocked(const std::vector<plat::Ref<plat::SceneObject>>& locks, int index, const char* kind) {
    // A slot without an entry in the list counts as open: with 3 locks, index 5 is not locked.
    if (index < 0 || static_cast<size_t>(index) >= locks.size()) return false;
    const plat::SceneObject* lock = locks[static_cast<size_t>(index)].get();
    if (!lock || !lock->activeSelf()) return false;
    plat::Log::infof("{} slot {} is locked; unlock it first", kind, index);
    return true;
}

void InventorySystem::start() {
    switchAllOff(obvodka);
    // Highlights slot 0 to match the spawner's default `indexWeapon` of 0.
    if (!obvodka.empty() && obvodka[0]) {
        plat::Log::info("i == index");
        obvodka[0]->setActive(true);
    }
}

void InventorySystem::SetWeapon(int index) {
    InstaniateWeapon* spawner = InstaniateWeapon::instance.get();
    const size_t slots = spawner ? spawner->Weapon.size() : obvodka.size();
    if (index < 0 || static_cast<size_t>(index) >= slots) {
        plat::Log::warnf("weapon slot {} does not exist (there are {}); the choice is ignored", index, slots);
        return;
    }
    if (slotLocked(Locked_Panel, index, "weapon")) return;
    if (spawner) {
        spawner->indexWeapon = index;
        // Leaves gun mode, so taps on the arena spawn weapons again.
        spawner->isGun = false;
    }
    // Every frame is switched off and the chosen one back on, so at most one stays lit whichever
    // was lit before.
    for (size_t i = 0; i < obvodka.size(); ++i) {
        plat::SceneObject* frame = obvodka[i].get();
        if (!frame) continue;
        frame->setActive(false);
        if (static_cast<int>(i) == index) {
            plat::Log::info("i == index");
            frame->setActive(true);
        }
    }
}

void InventorySystem::noobvodka() { switchAllOff(obvodka); }

RAGROOM_TYPE(InventorySystem) {
    t.field("obvodka", &InventorySystem::obvodka);
    t.field("Locked_Panel", &InventorySystem::Locked_Panel);
    t.op("SetWeapon", &InventorySystem::SetWeapon);
    t.op("noobvodka", &InventorySystem::noobvodka);
}
