#pragma once
// The arena's item panel for coins. Items are unlocked for coins or by a rewarded video, whose end
// the arena's reward handler grants through `Rewarded`. The same object ends the round: when the
// target dies its ragdoll falls apart and the win panel shows the coins of this visit.
#include "platform/ui/UiText.h"
#include "unlocks/ItemPanel.h"

class ObgCompanion : public ItemPanel {
  public:
    static inline plat::Ref<ObgCompanion> instance;

    plat::Ref<plat::SceneObject> Personag;
    plat::Ref<::_ScoreUpdateCounter> _ScoreUpdateCounter;
    plat::Ref<plat::SceneObject> Panel_win;
    plat::Ref<plat::UiText> Money_End;
    plat::Ref<plat::SceneObject> GameUi;

    void Back_Game() { backToGame(); }
    void ExampleOpenRewardAd(int id) { rememberRewardedEntry(id); }
    void Rewarded() { grantRewardedEntry(); }
    void Dead();

    void awake() override;
    void start() override;

  protected:
    const char* balanceKey() const override { return "money"; }
    const char* keyPrefix() const override { return "BuyObg"; }
    ::_ScoreUpdateCounter* counter() const override { return _ScoreUpdateCounter.get(); }
    plat::SceneObject* ownInterface() const override { return GameUi.get(); }

  private:
    void findTarget();
    void ExplodeSequence();
};
