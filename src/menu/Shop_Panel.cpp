/*
 * Switches the shop object on and off, starting with it off. The Set variant runs the base
 * operation first and then gives the game's interface the opposite state, so only one of the two
 * is meant to show.
 */
#include "menu/Shop_Panel.h"

#include "platform/core/SetActive.h"
#include "platform/core/TypeRegistry.h"

void Shop_Panel::start() { plat::setActive(Shop, false); }

void Shop_Panel::ShopOpen() { plat::setActive(Shop, true); }

void Shop_Panel::CloseShop() { plat::setActive(Shop, false); }

void Shop_Panel_Set::ShopOpen() {
    Shop_Panel::ShopOpen();
    plat::setActive(Ui_Games, false);
}

void Shop_Panel_Set::CloseShop() {
    Shop_Panel::CloseShop();
    plat::setActive(Ui_Games, true);
    // The balances may have changed while the shop was open, so the counters are told to update on
    // closing; a counter that is not wired up is skipped.
    if (_ScoreUpdateCounter* coins = _scoreUpdateCounter.get()) coins->SetValue();
    if (_ScoreUpdateCounter_Kr* crystals = _scoreUpdateCounter_Kr.get()) crystals->SetValue();
}

RAGROOM_TYPE(Shop_Panel) {
    t.field("Shop", &Shop_Panel::Shop);
    t.op("ShopOpen", &Shop_Panel::ShopOpen);
    t.op("CloseShop", &Shop_Panel::CloseShop);
}

RAGROOM_TYPE(Shop_Panel_Set) {
    t.field("Shop", &Shop_Panel::Shop);
    t.field("Ui_Games", &Shop_Panel_Set::Ui_Games);
    t.field("_scoreUpdateCounter", &Shop_Panel_Set::_scoreUpdateCounter);
    t.field("_scoreUpdateCounter_Kr", &Shop_Panel_Set::_scoreUpdateCounter_Kr);
    t.op("ShopOpen", &Shop_Panel_Set::ShopOpen);
    t.op("CloseShop", &Shop_Panel_Set::CloseShop);
}
