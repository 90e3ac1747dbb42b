#pragma once
// The arena's character panel for coins. An entry can also be unlocked by a rewarded video: its
// video button remembers the entry, and the video's end grants it.
#include "unlocks/ArenaCharacterPanel.h"

class Pers_Controller : public ArenaCharacterPanel {
  public:
    static inline plat::Ref<Pers_Controller> instance;

    plat::Ref<::_ScoreUpdateCounter> _ScoreUpdateCounter;

    void ExampleOpenRewardAd(int id) { rememberRewardedEntry(id); }
    void Rewarded() { grantRewardedEntry(); }

  protected:
    const char* balanceKey() const override { return "money"; }
    const char* keyPrefix() const override { return "BuyPers"; }
    ::_ScoreUpdateCounter* counter() const override { return _ScoreUpdateCounter.get(); }
    void claimInstance() override { instance = plat::Ref<Pers_Controller>(this); }
};
