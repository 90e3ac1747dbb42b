#pragma once
// A spring between this object's body and a connected body (or a fixed point of the world): it
// pulls the two anchors back to `distance` apart with a stiffness of `frequency` hertz and
// `dampingRatio`. A `distance` below 0 takes the anchors' distance when the spring is built.
// Switching it off removes it from the world; switching it on again reconnects it.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Joint;

namespace plat {

class RigidBody;

class SpringJoint : public Component {
public:
    Ref<RigidBody> connectedBody;
    Vec2 anchor{};           // on this body, in its local frame
    Vec2 connectedAnchor{};  // on the connected body (local), or a world point when there is none
    float distance = -1;
    float frequency = 2;
    float dampingRatio = 0.2f;

    bool isConnected() const { return joint_ != nullptr; }

    void onActivationChanged(bool active) override;
    void onEnabledChanged(bool on) override;
    static constexpr PhysicsKind kPhysicsKind = PhysicsKind::Spring;
    SpringJoint() { setPhysicsKind(kPhysicsKind); }
    ~SpringJoint() override;

    static constexpr uintptr_t kUserDataTag = 1;

private:
    friend class PhysicsWorld;
    void rebuild();
    void release();
    b2Joint* joint_ = nullptr;
};

}  // namespace plat
