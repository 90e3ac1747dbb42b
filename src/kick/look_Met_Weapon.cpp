/*
 * Looks up the "Rot_OG" object at start and sets the rotation from its position then, so later
 * movement is not followed.
 */
#include "kick/look_Met_Weapon.h"

#include "kick/AimAtPoint.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"

void look_Met_Weapon::start() {
    Target = plat::Ref<plat::SceneObject>(scene()->findWithTag("Rot_OG"));
    if (plat::SceneObject* aim = Target.get()) transform().setRotation(leftSideFacing(*gameObject(), aim->transform().position()));
}

RAGROOM_TYPE(look_Met_Weapon) {}
