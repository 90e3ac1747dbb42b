#pragma once
// The main menu's four panels (main page, currency shop, fortune wheel, daily reward), exactly one
// of them shown at a time.
#include "platform/core/Script.h"

class MainMenu_Button : public plat::Script {
  public:
    plat::Ref<plat::SceneObject> Shop;
    plat::Ref<plat::SceneObject> Main;
    plat::Ref<plat::SceneObject> FortuneWell;
    plat::Ref<plat::SceneObject> DailiReward;

    void awake() override;
    // Back to the main page; the shop, the wheel and the daily reward change balances without
    // refreshing the counters, so this is where the menu's counters catch up.
    void back();
    void Open_Shop();
    void Open_VortuneWell();
    void Open_dailyReward();

  private:
    void showOnly(const plat::Ref<plat::SceneObject>& panel);
};
