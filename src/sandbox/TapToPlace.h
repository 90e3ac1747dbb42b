#pragma once
// Tap-to-place spawners: a button chooses an entry (`Spawn2`) and shows its outline; the next press places
// a copy of the entry at the pointer. The weapon variants keep one placed weapon at a time by
// switching off the one placed before, found by a marker script.
#include <string>
#include <vector>

#include "platform/core/Script.h"
#include "platform/ui/UiImage.h"

class TapToPlace : public plat::Script {
public:
    std::vector<plat::Ref<plat::SceneObject>> objectToSpawn;
    std::vector<plat::Ref<plat::UiImage>> Oblo;

    void start() override;
    void update() override;
    void Spawn2(int spawn);

    bool waiting() const { return spaw_Bool; }

protected:
    // How an outline is shown: its object switched on or off (the image itself for the arena weapons).
    virtual void showOutline(size_t k, bool on);
    virtual void hideAllAtStart();
    // Before the copy is made; the weapon variants hide the last one here.
    virtual void beforePlacing() {}
    virtual void afterPlacing() {}
    void hideAll();
    plat::SceneObject* entry() const;
    void place();

    bool spaw_Bool = false;
    int id = 0;
};
