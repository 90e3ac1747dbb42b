#pragma once
// The item panels of the arena and the sandbox. Every member has a key prefix of its own: arena
// and sandbox items, and coin and crystal unlocks, are all separate.
#include <cstdint>

#include "unlocks/UnlockPanel.h"

class ItemPanel : public UnlockPanel {
  public:
    int32_t Weapon_ID = 0;

    void Dostup();
    void Dostup_buy(int id);
    void Buy_Weapon(int id);

  protected:
    // Back from the not-enough panel to the arena's game, with both wallet counters refreshed.
    void backToGame();
    // The rewarded video pair: remember the entry (and tell the arena's reward handler that an item
    // waits), then grant it once the video was watched.
    void rememberRewardedEntry(int id);
    void grantRewardedEntry();
};

template <typename T>
void describeItemPanel(plat::TypeBuilder<T>& t) {
    describeUnlockPanel(t);
    t.field("Weapon_ID", &ItemPanel::Weapon_ID);
    t.op("Dostup", &T::Dostup);
    t.op("Dostup_buy", &T::Dostup_buy);
    t.op("Buy_Weapon", &T::Buy_Weapon);
}
