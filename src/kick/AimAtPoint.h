#pragma once
// Turning an object so that its left side (where weapons and guns point) faces the aiming point.
#include "platform/core/SceneObject.h"

// The world rotation, in degrees, that turns `object`'s left side towards `point`.
float leftSideFacing(const plat::SceneObject& object, plat::Vec3 point);
