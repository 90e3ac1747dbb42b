/*
 * Registers the sandbox crystal panel, naming each character operation itself. take_Pers discards
 * the result of chooseEntry(), so an entry that is open merely has its lock and price label
 * cleared.
 */
#include "unlocks/Pers_Controller_KrSand.h"

#include "platform/core/TypeRegistry.h"

RAGROOM_TYPE(Pers_Controller_KrSand) {
    describeUnlockPanel(t);
    t.field("_ScoreUpdateCounter_kr", &Pers_Controller_KrSand::_ScoreUpdateCounter_kr);
    t.field("UIPanel", &Pers_Controller_KrSand::UIPanel);
    t.op("Dostup", &Pers_Controller_KrSand::Dostup);
    t.op("Dostup_buy", &Pers_Controller_KrSand::Dostup_buy);
    t.op("Buy_Pers", &Pers_Controller_KrSand::Buy_Pers);
    t.op("ClosePanel", &Pers_Controller_KrSand::ClosePanel);
    t.op("take_Pers", &Pers_Controller_KrSand::take_Pers);
}
