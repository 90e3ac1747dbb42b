#include "kick/ObgCompanion.h"

#include <string>

#include "kick/PlayerKick.h"
#include "platform/HingeJoint.h"
#include "platform/Log.h"
#include "platform/SaveStore.h"
#include "platform/Scene.h"
#include "platform/TypeRegistry.h"

void ObgCompanion::awake() { instance = plat::Ref<ObgCompanion>(this); }

void ObgCompanion::start() {
    if (PlayerKick* target = scene()->findObjectOfType<PlayerKick>()) Personag = plat::Ref<plat::SceneObject>(target->gameObject());
    if (plat::SceneObject* panel = Panel_win.get()) panel->setActive(false);
}

void ObgCompanion::Dead() {
    plat::SceneObject* ragdoll = Personag.get();
    if (!ragdoll) {
        plat::Log::warn("round end: the arena has no target to take apart");
    } else {
        std::vector<plat::HingeJoint*> joints;
        ragdoll->getComponentsInChildren(joints, false);
        for (plat::HingeJoint* j : joints) j->setEnabled(false);
    }
    ExplodeSequence();
}

void ObgCompanion::ExplodeSequence() {
    if (plat::SceneObject* panel = Panel_win.get()) panel->setActive(true);
    if (plat::UiText* label = Money_End.get())
        label->setText("+" + std::to_string(plat::SaveStore::shared().getInt("+moneyOnGame")));
}

RAGROOM_TYPE(ObgCompanion) {
    t.field("Panel_win", &ObgCompanion::Panel_win);
    t.field("Money_End", &ObgCompanion::Money_End);
}
