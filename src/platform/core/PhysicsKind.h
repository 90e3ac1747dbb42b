#pragma once
// What the physics bridge makes of a component, set by each physics class when it is made. A spawn
// and a destroy look through every component of every object for bodies, colliders and joints; with
// the kind at hand they do so without a failing dynamic_cast for each component and each class.
#include <cstdint>

namespace plat {

enum class PhysicsKind : uint8_t { None, Body, Collider, Hinge, Spring, Grab };

}  // namespace plat
