#pragma once
// The weapon slots of the arena's inventory, with their highlight frames. A slot whose lock overlay
// shows (an item not unlocked yet) cannot be chosen; unlocking hides the overlay and opens it.
#include <vector>

#include "platform/core/Script.h"

class InventorySystem : public plat::Script {
public:
    std::vector<plat::Ref<plat::SceneObject>> obvodka;
    // The lock overlay of each slot, set by the unlock panels; empty elements for slots that are
    // always open.
    std::vector<plat::Ref<plat::SceneObject>> Locked_Panel;

    void SetWeapon(int index);
    void noobvodka();

    void start() override;
};

// Shared by the slot scripts: switches every highlight off.
void switchAllOff(const std::vector<plat::Ref<plat::SceneObject>>& objects);
// Shared by the slot scripts: true (with a log line) when the slot's lock overlay is switched on.
// The overlay's own flag counts, so a slot on a tab page that is not shown stays locked too.
bool slotLocked(const std::vector<plat::Ref<plat::SceneObject>>& locks, int index, const char* kind);
