#pragma once
// Which gun the keyboard character holds: `Set_Gun` shows one and hides the rest. `ShotBot` picks
// up a placed weapon it touches and shows the matching gun in its own list.
#include <vector>

#include "platform/core/Script.h"

class ManagerWeapon : public plat::Script {
public:
    std::vector<plat::Ref<plat::SceneObject>> Gun;

    void start() override;
    void Set_Gun(int id);
};

class ShotBot : public plat::Script {
public:
    std::vector<plat::Ref<plat::SceneObject>> Weapon;

    void onTriggerEnter(plat::Collider& other) override;

private:
    int index = 0;
};
