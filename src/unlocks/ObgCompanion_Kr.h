#pragma once
// The arena's item panel for crystals. Prizes of the wheel and of the daily reward write its keys
// too, so they show here as open.
#include "unlocks/ItemPanel.h"

class ObgCompanion_Kr : public ItemPanel {
  public:
    static inline plat::Ref<ObgCompanion_Kr> instance;

    plat::Ref<::_ScoreUpdateCounter_Kr> _scoreUpdateCounter_Kr;
    plat::Ref<plat::SceneObject> GameUi;

    void Back_Game() { backToGame(); }

    void awake() override;

  protected:
    const char* balanceKey() const override { return "Kristall"; }
    const char* keyPrefix() const override { return "BuyObg_Prem"; }
    ::_ScoreUpdateCounter* counter() const override { return _scoreUpdateCounter_Kr.get(); }
    plat::SceneObject* ownInterface() const override { return GameUi.get(); }
};
