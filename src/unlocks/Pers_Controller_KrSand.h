#pragma once
// The sandbox's character panel for crystals. Its `take_Pers` only shows whether the entry is
// open; the sandbox stores no choice and switches no character.
#include "unlocks/CharacterPanel.h"

class Pers_Controller_KrSand : public CharacterPanel {
  public:
    static inline plat::Ref<Pers_Controller_KrSand> instance;

    plat::Ref<::_ScoreUpdateCounter_Kr> _ScoreUpdateCounter_kr;
    plat::Ref<plat::SceneObject> UIPanel;

    void take_Pers(int id) { chooseEntry(id); }

  protected:
    const char* balanceKey() const override { return "Kristall"; }
    const char* keyPrefix() const override { return "BuyPers_Prem"; }
    ::_ScoreUpdateCounter* counter() const override { return _ScoreUpdateCounter_kr.get(); }
    plat::SceneObject* ownInterface() const override { return UIPanel.get(); }
    void claimInstance() override { instance = plat::Ref<Pers_Controller_KrSand>(this); }
};
