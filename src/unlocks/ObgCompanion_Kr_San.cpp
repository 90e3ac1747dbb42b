/*
 * Refreshes its entries on awake, after setting the instance; entry 3 counts as bought when the
 * key "BuyCar_Prem3" exists.
 */
#include "unlocks/ObgCompanion_Kr_San.h"

#include "platform/core/TypeRegistry.h"

void ObgCompanion_Kr_San::awake() {
    instance = plat::Ref<ObgCompanion_Kr_San>(this);
    Dostup();
}

RAGROOM_TYPE(ObgCompanion_Kr_San) {
    describeItemPanel(t);
    t.field("_scoreUpdateCounter_Kr", &ObgCompanion_Kr_San::_scoreUpdateCounter_Kr);
    t.field("UI_panel", &ObgCompanion_Kr_San::UI_panel);
}
