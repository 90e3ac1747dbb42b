#pragma once
// Spawns the selected weapon under the finger on every tap of the arena, unless the tap grabbed a
// body for dragging or the inventory is in gun mode.
#include <vector>

#include "platform/core/Script.h"
#include "platform/core/Template.h"

class InstaniateWeapon : public plat::Script {
public:
    static inline plat::Ref<InstaniateWeapon> instance;

    std::vector<plat::Template> Weapon;
    int indexWeapon = 0;
    bool isGun = false;

    void awake() override;
    void update() override;

private:
    plat::Sequence num();
};
