#pragma once
// The gun slots of the arena's inventory: choosing one enters gun mode.
#include <vector>

#include "kick/InventorySystem.h"
#include "platform/Script.h"

class InventorGan : public plat::Script {
public:
    static inline plat::Ref<InventorGan> instance;

    std::vector<plat::Ref<plat::SceneObject>> Obvodka;
    plat::Ref<InventorySystem> invent;

    void SetGun(int index);
    void N0_obvodca();

    void awake() override;
};
