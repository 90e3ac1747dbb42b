/*
 * Chooses one rig per frame and writes its pose into the object's transform and, if it has one,
 * its Camera. pickRig names the winner, update notices a change and records the current view as
 * the blend's start, and apply writes either the blended pose or the rig's own.
 */
#include "platform/render/CameraBrain.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/TweenManager.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"

namespace plat {

// The comparison is strict, so among equal priorities the rig listed first in `rigs` wins.
CameraRig* CameraBrain::pickRig() const {
    CameraRig* best = nullptr;
    for (const Ref<CameraRig>& r : rigs)
        if (CameraRig* rig = r.get(); rig && rig->isActiveAndEnabled() && (!best || rig->priority > best->priority))
            best = rig;
    return best;
}

void CameraBrain::apply(Vec2 position, float size) {
    const Vec3 p = transform().position();
    transform().setPosition({position.x, position.y, p.z});
    if (Camera* cam = gameObject()->getComponent<Camera>()) cam->orthographicSize = size;
}

// The first rig of the scene is taken at once: a level opens on its view, not on a pan to it.
void CameraBrain::start() {
    active_ = Ref<CameraRig>(pickRig());
    if (CameraRig* rig = active_.get()) apply(rig->desiredPosition(), rig->orthographicSize);
}

void CameraBrain::update() {
    CameraRig* rig = pickRig();
    if (!rig) {
        active_.reset();
        return;
    }
    if (rig != active_.get()) {
        active_ = Ref<CameraRig>(rig);
        // Starting from the present view means a change in mid-blend carries on without a jump.
        fromPosition_ = transform().position().xy();
        const Camera* cam = gameObject()->getComponent<Camera>();
        fromSize_ = cam ? cam->orthographicSize : rig->orthographicSize;
        blendElapsed_ = 0;
    }
    const Vec2 to = rig->desiredPosition();
    // With `blendTime` 0 this is false right after the reset, so the new rig is taken at once.
    if (!isBlending()) {
        apply(to, rig->orthographicSize);
        return;
    }
    blendElapsed_ += Time::deltaTime();
    const float k = TweenManager::evaluate(Ease::QuadInOut, blendTime > 0 ? std::min(1.0f, blendElapsed_ / blendTime) : 1.0f);
    apply(fromPosition_ + (to - fromPosition_) * k, fromSize_ + (rig->orthographicSize - fromSize_) * k);
}

}  // namespace plat

using plat::CameraBrain;

RAGROOM_TYPE(CameraBrain) {
    t.field("rigs", &CameraBrain::rigs);
    t.field("blendTime", &CameraBrain::blendTime);
}
