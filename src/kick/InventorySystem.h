#pragma once
// The weapon slots of the arena's inventory, with their highlight frames.
#include <vector>

#include "platform/Script.h"

class InventorySystem : public plat::Script {
public:
    std::vector<plat::Ref<plat::SceneObject>> obvodka;

    void SetWeapon(int index);
    void noobvodka();

    void start() override;
};

// Shared by the slot scripts: switches every highlight off.
void switchAllOff(const std::vector<plat::Ref<plat::SceneObject>>& objects);
