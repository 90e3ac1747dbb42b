#pragma once
// The sandbox's item panel for coins: items open for coins or by a rewarded video whose completion
// the scene binds to `Rewarded`. The menu's item shop writes the same keys. Its entries are
// refreshed at start rather than when created.
#include "unlocks/ItemPanel.h"

class ObgCompanion_San : public ItemPanel {
  public:
    static inline plat::Ref<ObgCompanion_San> instance;

    plat::Ref<::_ScoreUpdateCounter> _ScoreUpdateCounter;
    plat::Ref<plat::SceneObject> UI_panel;

    void Close() { hideNotEnough(); }
    void ExampleOpenRewardAd(int id) { rememberRewardedEntry(id); }
    void Rewarded() { grantRewardedEntry(); }

    void awake() override { instance = plat::Ref<ObgCompanion_San>(this); }
    void start() override { Dostup(); }

  protected:
    const char* balanceKey() const override { return "money"; }
    const char* keyPrefix() const override { return "BuyCar"; }
    ::_ScoreUpdateCounter* counter() const override { return _ScoreUpdateCounter.get(); }
    plat::SceneObject* ownInterface() const override { return UI_panel.get(); }
};
