#pragma once
// Opens and closes a shop panel inside a play scene. `Shop_Panel_Set` also hides the game's
// interface while the shop is open and refreshes both wallet counters when it closes.
#include "economy/_ScoreUpdateCounter.h"
#include "platform/core/Script.h"

class Shop_Panel : public plat::Script {
  public:
    plat::Ref<plat::SceneObject> Shop;

    void start() override;
    virtual void ShopOpen();
    virtual void CloseShop();
};

class Shop_Panel_Set : public Shop_Panel {
  public:
    plat::Ref<plat::SceneObject> Ui_Games;
    plat::Ref<_ScoreUpdateCounter> _scoreUpdateCounter;
    plat::Ref<_ScoreUpdateCounter_Kr> _scoreUpdateCounter_Kr;

    void ShopOpen() override;
    void CloseShop() override;
};
