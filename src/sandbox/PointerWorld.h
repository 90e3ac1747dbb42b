#pragma once
// Between the screen and the world. The pointer's world point: its screen position through the main camera at screen depth 0,
// with z set to 0. The origin when the scene has no camera.
#include "platform/core/Math.h"

namespace plat {
class Scene;
}

plat::Vec3 pointerWorldPoint(plat::Scene& scene);

namespace plat {
class SceneObject;
}
// Moves an interface element so that its pivot sits on a screen point (pixels, bottom-left origin).
void placeElementAt(plat::SceneObject& element, plat::Vec2 screen);
