/*
 * Looks up the "Rot_OG" object once at start, then turns to its current position in each update
 * while it exists.
 */
#include "kick/lookgun.h"

#include "kick/AimAtPoint.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"

void lookgun::start() { Target = plat::Ref<plat::SceneObject>(scene()->findWithTag("Rot_OG")); }

void lookgun::update() {
    if (plat::SceneObject* aim = Target.get()) transform().setRotation(leftSideFacing(*gameObject(), aim->transform().position()));
}

RAGROOM_TYPE(lookgun) {}
