#pragma once
// The sandbox's character panel for coins: it only unlocks (the sandbox has no character choice),
// for coins or by a rewarded video whose completion the scene binds to `Rewarded`. Its own
// interface gives way to the not-enough panel.
#include "unlocks/CharacterPanel.h"

class Pers_ControllerSand : public CharacterPanel {
  public:
    static inline plat::Ref<Pers_ControllerSand> instance;

    plat::Ref<::_ScoreUpdateCounter> _ScoreUpdateCounter;
    plat::Ref<plat::SceneObject> UI_Panel;

    void ExampleOpenRewardAd(int id) { rememberRewardedEntry(id); }
    void Rewarded() { grantRewardedEntry(); }

  protected:
    const char* balanceKey() const override { return "money"; }
    const char* keyPrefix() const override { return "BuyPers"; }
    ::_ScoreUpdateCounter* counter() const override { return _ScoreUpdateCounter.get(); }
    plat::SceneObject* ownInterface() const override { return UI_Panel.get(); }
    void claimInstance() override { instance = plat::Ref<Pers_ControllerSand>(this); }
    void logEntry(int id, bool open) override;
};
