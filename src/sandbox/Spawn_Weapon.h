#pragma once
// Places one weapon at a time: from the second placement on, the weapon placed before (found by
// its `index_SC` marker) is switched off. `intid` starts the count again, so the next placement
// hides nothing.
#include <vector>

#include "sandbox/TapToPlace.h"

class Spawn_Weapon : public TapToPlace {
public:
    static inline plat::Ref<Spawn_Weapon> instance;
    std::vector<plat::Ref<plat::SceneObject>> Weapon_ON_spaun;
    int i = 0;

    void start() override;
    void intid();

protected:
    void beforePlacing() override;
    void afterPlacing() override { ++i; }
    // The newest active object carrying the marker, or null.
    virtual plat::SceneObject* findMarked() const;
    // Hides the one placed before; true when something was hidden.
    void hidePrevious();

    plat::Ref<plat::SceneObject> CurObgect;
};
