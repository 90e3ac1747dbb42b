/*
 * Registers the arena crystal panel, adding only its counter to the shared arena description.
 */
#include "unlocks/Pers_Controller_Kr.h"

#include "platform/core/TypeRegistry.h"

RAGROOM_TYPE(Pers_Controller_Kr) {
    describeArenaCharacterPanel(t);
    t.field("_ScoreUpdateCounter_kr", &Pers_Controller_Kr::_ScoreUpdateCounter_kr);
}
