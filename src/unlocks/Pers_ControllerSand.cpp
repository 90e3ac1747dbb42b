/*
 * Logs the entries of a refresh and registers the panel. The character operations are listed here
 * one by one because describeUnlockPanel is shared with the item panels and the arena's
 * description does not apply.
 */
#include "unlocks/Pers_ControllerSand.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

// Dostup() calls this after updating an entry's lock: "id" precedes an open entry's number,
// "Blockid" a locked one's.
void Pers_ControllerSand::logEntry(int id, bool open) {
    plat::Log::info((open ? "id =   " : "Blockid =   ") + std::to_string(id));
}

RAGROOM_TYPE(Pers_ControllerSand) {
    describeUnlockPanel(t);
    t.field("_ScoreUpdateCounter", &Pers_ControllerSand::_ScoreUpdateCounter);
    t.field("UI_Panel", &Pers_ControllerSand::UI_Panel);
    t.op("Dostup", &Pers_ControllerSand::Dostup);
    t.op("Dostup_buy", &Pers_ControllerSand::Dostup_buy);
    t.op("Buy_Pers", &Pers_ControllerSand::Buy_Pers);
    t.op("ClosePanel", &Pers_ControllerSand::ClosePanel);
    t.op("ExampleOpenRewardAd", &Pers_ControllerSand::ExampleOpenRewardAd);
    t.op("Rewarded", &Pers_ControllerSand::Rewarded);
}
