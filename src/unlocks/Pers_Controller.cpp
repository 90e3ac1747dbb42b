/*
 * Registers the arena coin panel by adding its counter and rewarded-video operations to the shared
 * arena description.
 */
#include "unlocks/Pers_Controller.h"

#include "platform/core/TypeRegistry.h"

RAGROOM_TYPE(Pers_Controller) {
    describeArenaCharacterPanel(t);
    t.field("_ScoreUpdateCounter", &Pers_Controller::_ScoreUpdateCounter);
    t.op("ExampleOpenRewardAd", &Pers_Controller::ExampleOpenRewardAd);
    t.op("Rewarded", &Pers_Controller::Rewarded);
}
