#pragma once
// Switches an object that the scene may have left unset: a missing reference is a fault of the
// scene's data, never a crash, so it is skipped.
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace plat {

inline void setActive(const Ref<SceneObject>& object, bool on) {
    if (SceneObject* o = object.get()) o->setActive(on);
}

}  // namespace plat
