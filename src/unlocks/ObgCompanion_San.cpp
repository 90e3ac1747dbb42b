/*
 * Registers the sandbox coin panel: describeItemPanel covers what item panels share, and the
 * closing and rewarded-video operations are added to it.
 */
#include "unlocks/ObgCompanion_San.h"

#include "platform/core/TypeRegistry.h"

RAGROOM_TYPE(ObgCompanion_San) {
    describeItemPanel(t);
    t.field("_ScoreUpdateCounter", &ObgCompanion_San::_ScoreUpdateCounter);
    t.field("UI_panel", &ObgCompanion_San::UI_panel);
    t.op("Close", &ObgCompanion_San::Close);
    t.op("ExampleOpenRewardAd", &ObgCompanion_San::ExampleOpenRewardAd);
    t.op("Rewarded", &ObgCompanion_San::Rewarded);
}
