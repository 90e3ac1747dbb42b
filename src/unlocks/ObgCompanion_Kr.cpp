/*
 * Sets the static instance and refreshes the entries on awake, and adds the crystal counter,
 * GameUi and Back_Game to the shared item-panel registration.
 */
#include "unlocks/ObgCompanion_Kr.h"

#include "platform/core/TypeRegistry.h"

void ObgCompanion_Kr::awake() {
    instance = plat::Ref<ObgCompanion_Kr>(this);
    Dostup();
}

RAGROOM_TYPE(ObgCompanion_Kr) {
    describeItemPanel(t);
    t.field("_scoreUpdateCounter_Kr", &ObgCompanion_Kr::_scoreUpdateCounter_Kr);
    t.field("GameUi", &ObgCompanion_Kr::GameUi);
    t.op("Back_Game", &ObgCompanion_Kr::Back_Game);
}
