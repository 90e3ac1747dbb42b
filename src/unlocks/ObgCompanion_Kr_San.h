#pragma once
// The sandbox's item panel for crystals. It has no operation that closes its not-enough panel: a
// scene that shares that panel with the coin panel closes it through `ObgCompanion_San.Close`.
#include "unlocks/ItemPanel.h"

class ObgCompanion_Kr_San : public ItemPanel {
  public:
    static inline plat::Ref<ObgCompanion_Kr_San> instance;

    plat::Ref<::_ScoreUpdateCounter_Kr> _scoreUpdateCounter_Kr;
    plat::Ref<plat::SceneObject> UI_panel;

    void awake() override;

  protected:
    const char* balanceKey() const override { return "Kristall"; }
    const char* keyPrefix() const override { return "BuyCar_Prem"; }
    ::_ScoreUpdateCounter* counter() const override { return _scoreUpdateCounter_Kr.get(); }
    plat::SceneObject* ownInterface() const override { return UI_panel.get(); }
};
