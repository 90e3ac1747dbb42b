#pragma once
// The arena's character panel for crystals. It shares "Pers_ID" with the coin panel and indexes
// its own characters with it.
#include "unlocks/ArenaCharacterPanel.h"

class Pers_Controller_Kr : public ArenaCharacterPanel {
  public:
    static inline plat::Ref<Pers_Controller_Kr> instance;

    plat::Ref<::_ScoreUpdateCounter_Kr> _ScoreUpdateCounter_kr;

  protected:
    const char* balanceKey() const override { return "Kristall"; }
    const char* keyPrefix() const override { return "BuyPers_Prem"; }
    ::_ScoreUpdateCounter* counter() const override { return _ScoreUpdateCounter_kr.get(); }
    void claimInstance() override { instance = plat::Ref<Pers_Controller_Kr>(this); }
};
