#pragma once
// An orthographic camera. The first active camera of the scene is the main one.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace plat {

class Camera : public Component {
public:
    float orthographicSize = 5;  // half the visible height in world units
    Color background{0.5f, 0.75f, 0.95f, 1};

    static Camera* main();

    // A screen point (pixels, bottom-left origin; z = depth in front of the camera) in the world;
    // depth 0 lands on the camera's own z.
    Vec3 screenToWorld(Vec3 screen) const;
    Vec3 worldToScreen(Vec3 world) const;
    float pixelsPerUnit() const;
};

}  // namespace plat
