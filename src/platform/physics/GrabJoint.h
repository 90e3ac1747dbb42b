#pragma once
// A grab: holds one point of a body and pulls it towards a target point with a soft spring whose
// force is capped, so a held body follows a finger without the pull ever outrunning the joints
// that hold it together (a hard hinge to a body moved by the pointer tears ragdolls apart).
// The joint lives on an object with a rigid body, which serves as its anchor in the world.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Joint;

namespace plat {

class RigidBody;

class GrabJoint : public Component {
public:
    float maxForce = 250;     // newtons: the strongest pull, whatever the distance
    float frequency = 5;      // hertz of the spring towards the target
    float dampingRatio = 0.7f;

    // Holds `body` at `worldPoint` (which is where the target starts). Replaces an earlier grab.
    // Does nothing when this object or `body` has no body in the world.
    void grab(RigidBody& body, Vec2 worldPoint);
    void setTarget(Vec2 worldPoint);
    void release();
    // False once released, or once the held body left the world (destroyed, switched off).
    bool isHolding() const { return joint_ != nullptr; }

    void onActivationChanged(bool active) override;
    void onEnabledChanged(bool on) override;
    static constexpr PhysicsKind kPhysicsKind = PhysicsKind::Grab;
    GrabJoint() { setPhysicsKind(kPhysicsKind); }
    ~GrabJoint() override;

private:
    friend class PhysicsWorld;
    b2Joint* joint_ = nullptr;
};

}  // namespace plat
