#pragma once
// The gun slots of the arena's inventory: choosing one enters gun mode. A slot whose lock overlay
// shows cannot be chosen.
#include <vector>

#include "kick/InventorySystem.h"
#include "platform/core/Script.h"

class InventorGan : public plat::Script {
public:
    static inline plat::Ref<InventorGan> instance;

    std::vector<plat::Ref<plat::SceneObject>> Obvodka;
    plat::Ref<InventorySystem> invent;
    std::vector<plat::Ref<plat::SceneObject>> Locked_Panel;

    void SetGun(int index);
    void N0_obvodca();

    void awake() override;
};
