/*
 * Fetches the object's own animator once at start; FunkAnimSwitch plays "WalkAnim" on it and
 * ignores its argument.
 */
#include "kick/animScript.h"

#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"

void animScript::start() { anim = plat::Ref<plat::Animator>(gameObject()->getComponent<plat::Animator>()); }

void animScript::FunkAnimSwitch(float) {
    if (plat::Animator* a = anim.get()) a->play("WalkAnim");
}

RAGROOM_TYPE(animScript) { t.op("FunkAnimSwitch", &animScript::FunkAnimSwitch); }
