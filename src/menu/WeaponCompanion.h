#pragma once
// The lock overlays of the weapons that unlock by countdown or by video, indexed by weapon id; a
// weapon is open once its presence key "BuyWeapon" + id is in the save store.
#include <vector>

#include "platform/core/Script.h"

class WeaponCompanion : public plat::Script {
  public:
    static inline plat::Ref<WeaponCompanion> instance;

    std::vector<plat::Ref<plat::SceneObject>> Loced;

    void Dostup(int id_Pers);
    bool hasWeapon(int id) const { return id >= 0 && id < static_cast<int>(Loced.size()); }

    void start() override;
};
