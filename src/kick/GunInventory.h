#pragma once
// The guns of the arena: while the finger is held in gun mode, the selected gun is on and the
// others are off.
#include <vector>

#include "platform/core/Script.h"

class GunInventory : public plat::Script {
public:
    static inline plat::Ref<GunInventory> instance;

    std::vector<plat::Ref<plat::SceneObject>> Guns;
    int indexWeapon = 0;

    void awake() override;
    void update() override;
};
