#pragma once
// A camera rig: a pose the view can take. Switched on and off like any component; a `CameraBrain`
// on the main camera eases the view to whichever of its rigs is on. A rig that follows a transform
// keeps it in view (plus `offset`), held inside the box `minPosition`..`maxPosition`; a rig with
// nothing to follow (or whose target is gone) stands at its own position, held in the same box.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace plat {

class Transform;

class CameraRig : public Component {
public:
    float orthographicSize = 5;
    int priority = 0;  // when several rigs are on, the highest wins
    Vec2 offset{};
    Vec2 minPosition{-1e6f, -1e6f};
    Vec2 maxPosition{1e6f, 1e6f};

    void follow(Transform* target);
    bool isFollowing() const { return target_.get() != nullptr; }
    // Where the view should be now (x, y).
    Vec2 desiredPosition() const;

private:
    Ref<SceneObject> target_;
};

}  // namespace plat
