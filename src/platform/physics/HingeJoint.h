#pragma once
// A hinge between this object's body and a connected body (or the world). Switching it off removes
// the joint from the world; switching it on again reconnects it.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Joint;

namespace plat {

class RigidBody;

class HingeJoint : public Component {
public:
    Ref<RigidBody> connectedBody;
    Vec2 anchor{};           // on this body, in its local frame
    Vec2 connectedAnchor{};  // on the connected body, local; computed when auto-configured
    bool autoConfigureConnectedAnchor = true;
    bool enableCollision = false;
    bool useLimits = false;
    float lowerAngle = 0, upperAngle = 0;  // degrees

    void setConnectedBody(RigidBody* body);
    bool isConnected() const { return joint_ != nullptr; }

    void onActivationChanged(bool active) override;
    void onEnabledChanged(bool on) override;
    static constexpr PhysicsKind kPhysicsKind = PhysicsKind::Hinge;
    HingeJoint() { setPhysicsKind(kPhysicsKind); }
    ~HingeJoint() override;

private:
    friend class PhysicsWorld;
    void rebuild();
    void release();
    b2Joint* joint_ = nullptr;
};

}  // namespace plat
