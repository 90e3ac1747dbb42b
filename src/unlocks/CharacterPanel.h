#pragma once
// The character panels of the arena and the sandbox. The coin panels of both modes share the key
// prefix "BuyPers" and the crystal panels "BuyPers_Prem", so an unlock shows on the other mode's
// panel of the same currency.
#include <cstdint>

#include "unlocks/UnlockPanel.h"

class CharacterPanel : public UnlockPanel {
  public:
    int32_t Pers_ID = 0;

    void Dostup();
    void Dostup_buy(int id);
    void Buy_Pers(int id);
    void ClosePanel();

    void awake() override;

  protected:
    // The arena panels also switch their characters off when created.
    virtual void prepareCharacters() {}
    // The sandbox panels log every entry that a full refresh looked at.
    virtual void logEntry(int /*id*/, bool /*open*/) {}
    virtual void claimInstance() = 0;

    // The first steps of choosing: true when the entry is open, with its overlay and label cleared.
    bool chooseEntry(int id);
    // The rewarded video pair: remember the entry, then grant it once the video was watched.
    void rememberRewardedEntry(int id);
    void grantRewardedEntry();
};
