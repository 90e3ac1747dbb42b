#pragma once
// Places the kick arena's weapons one at a time, finding the one placed before by its `Detect`
// marker; its outlines are the images themselves, switched on and off.
#include "sandbox/Spawn_Weapon.h"

class Spawn_Weapon_Kik : public Spawn_Weapon {
public:
    void start() override;

protected:
    void showOutline(size_t k, bool on) override;
    void hideAllAtStart() override;
    void beforePlacing() override;
    plat::SceneObject* findMarked() const override;
};
