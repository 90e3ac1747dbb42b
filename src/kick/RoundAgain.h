#pragma once
// The win panel's "Again": the next round starts with the fighter of this one instead of the
// choice screen. Before the arena reloads it notes which character panel the fighter came from;
// the reloaded arena plays that panel's stored choice ("Pers_ID") at once. The choice screen stays
// one tap away (the arena's own Restart button).
#include <vector>

#include "platform/core/Script.h"
#include "unlocks/ArenaCharacterPanel.h"

class RoundAgain : public plat::Script {
public:
    std::vector<plat::Ref<ArenaCharacterPanel>> panels;

    void Again();

    void start() override;

private:
    plat::Sequence playChosen(int panel);
};
