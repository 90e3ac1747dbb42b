#pragma once
// What a script learns about a contact between two solid colliders.
#include <array>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace plat {

class Collider;
class RigidBody;
class SceneObject;

struct ContactPoint {
    Vec2 point;
    Vec2 normal;
};

struct Collision {
    Ref<Collider> collider;       // the other collider
    Ref<Collider> otherCollider;  // this object's collider
    Ref<RigidBody> rigidbody;     // the other collider's body, if any
    Vec2 relativeVelocity;        // other body's velocity minus ours, at first touch
    std::array<ContactPoint, 2> contacts{};
    int contactCount = 0;

    SceneObject* gameObject() const;
};

}  // namespace plat
