/*
 * Ends a round: `Dead` disables the target's hinge joints so the ragdoll comes apart, then shows
 * the win panel with the round's money. The target is looked up at start and again at the end if
 * it is gone or inactive.
 */
#include "kick/ObgCompanion.h"

#include <string>

#include "kick/PlayerKick.h"
#include "platform/physics/HingeJoint.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "platform/core/Scene.h"
#include "platform/core/SetActive.h"
#include "platform/core/TypeRegistry.h"

void ObgCompanion::awake() {
    instance = plat::Ref<ObgCompanion>(this);
    Dostup();
}

void ObgCompanion::start() {
    findTarget();
    // Hides the panel however the scene was saved; `ExplodeSequence` shows it again.
    plat::setActive(Panel_win, false);
}

// When the search finds nothing, `Personag` keeps its earlier value.
void ObgCompanion::findTarget() {
    if (PlayerKick* target = scene()->findObjectOfType<PlayerKick>())
        Personag = plat::Ref<plat::SceneObject>(target->gameObject());
}

void ObgCompanion::Dead() {
    // An arena that opens on its character choice has no active target at start; the target is
    // then the character that was switched on since.
    if (!Personag || !Personag->activeInHierarchy()) findTarget();
    plat::SceneObject* ragdoll = Personag.get();
    if (!ragdoll) {
        plat::Log::warn("round end: the arena has no target to take apart");
    } else {
        std::vector<plat::HingeJoint*> joints;
        ragdoll->getComponentsInChildren(joints, false);
        for (plat::HingeJoint* j : joints) j->setEnabled(false);
    }
    // Runs without a ragdoll too, so the round still reaches its win panel.
    ExplodeSequence();
}

void ObgCompanion::ExplodeSequence() {
    plat::setActive(Panel_win, true);
    // The amount comes from the save store; a stored 120 shows as "+120".
    if (plat::UiText* label = Money_End.get())
        label->setText("+" + std::to_string(plat::SaveStore::shared().getInt("+moneyOnGame")));
}

RAGROOM_TYPE(ObgCompanion) {
    describeItemPanel(t);
    t.field("_ScoreUpdateCounter", &ObgCompanion::_ScoreUpdateCounter);
    t.field("Panel_win", &ObgCompanion::Panel_win);
    t.field("Money_End", &ObgCompanion::Money_End);
    t.field("GameUi", &ObgCompanion::GameUi);
    t.op("Back_Game", &ObgCompanion::Back_Game);
    t.op("ExampleOpenRewardAd", &ObgCompanion::ExampleOpenRewardAd);
    t.op("Rewarded", &ObgCompanion::Rewarded);
}
