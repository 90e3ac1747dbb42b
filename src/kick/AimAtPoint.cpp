/*
 * Works out a facing angle as the direction to the point plus half a turn, and leaves the turning
 * to the caller.
 */
#include "kick/AimAtPoint.h"

float leftSideFacing(const plat::SceneObject& object, plat::Vec3 point) {
    const plat::Vec2 d = point.xy() - object.transform().position().xy();
    return plat::angleDeg(d) + 180.0f;
}
