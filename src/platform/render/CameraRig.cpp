/*
 * Works out where a rig wants the view: the target's position plus `offset`, or the rig's own
 * position without it, clamped to the box.
 */
#include "platform/render/CameraRig.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"

namespace plat {

void CameraRig::follow(Transform* target) { target_ = Ref<SceneObject>(target ? target->object() : nullptr); }

Vec2 CameraRig::desiredPosition() const {
    const SceneObject* t = target_.get();
    const Vec2 p = t ? t->transform().position().xy() + offset : transform().position().xy();
    // std::clamp needs low <= high, so a reversed box collapses to its minimum: min 5 and max 3
    // give 5.
    return {std::clamp(p.x, minPosition.x, std::max(minPosition.x, maxPosition.x)),
            std::clamp(p.y, minPosition.y, std::max(minPosition.y, maxPosition.y))};
}

}  // namespace plat

using plat::CameraRig;

RAGROOM_TYPE(CameraRig) {
    t.field("orthographicSize", &CameraRig::orthographicSize);
    t.field("priority", &CameraRig::priority);
    t.field("offset", &CameraRig::offset);
    t.field("minPosition", &CameraRig::minPosition);
    t.field("maxPosition", &CameraRig::maxPosition);
}
