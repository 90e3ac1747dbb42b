#pragma once
// A rigid body of the physics world. "kinematic" bodies move only by their velocity or by scripts
// writing their transform, push dynamic bodies without being pushed, and (unlike raw Box2D
// kinematic bodies) still report triggers against static colliders such as walls.
#include <limits>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Body;

namespace plat {

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode { Force, Impulse };

class RigidBody : public Component {
public:
    BodyType bodyType = BodyType::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    bool fixedRotation = false;
    bool bullet = false;  // continuous collision for fast projectiles only (it is costly)

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    float angularVelocity() const;  // degrees per second
    void setAngularVelocity(float degPerSecond);
    bool isKinematic() const { return bodyType == BodyType::Kinematic; }
    void setKinematic(bool kinematic);
    void setGravityScale(float scale);
    // A force acts through the next physics step; an impulse changes velocity at once.
    void addForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
    void addTorque(float torque, ForceMode mode = ForceMode::Force);
    // Turns the body to `degrees` within its next physics step.
    void moveRotation(float degrees);
    Vec2 position() const;
    // The body's angle in degrees, counter-clockwise, as the physics keeps it: not wrapped into
    // 0..360, so a body that turned twice reads 720.
    float rotation() const;

    b2Body* body() const { return body_; }

    void onActivationChanged(bool active) override;
    void onEnabledChanged(bool on) override;
    static constexpr PhysicsKind kPhysicsKind = PhysicsKind::Body;
    RigidBody() { setPhysicsKind(kPhysicsKind); }
    ~RigidBody() override;

private:
    friend class PhysicsWorld;
    // A body switched on starts where its transform is, also when an ancestor moved it while it was
    // off (the pieces of a cut object wait hidden under the flying whole).
    void placeAtTransform();
    void setBodyEnabled(bool on);
    b2Body* body_ = nullptr;
    size_t bodySlot_ = 0;  // its place in the world's list of bodies while it has one
    unsigned syncedVersion_ = ~0u;
    // The body's pose that the transform stands for, as of the last step; NaN until the first.
    Vec2 syncedPose_{std::numeric_limits<float>::quiet_NaN(), 0};
    float syncedAngle_ = 0;
    // Driven by the bridge through the last step towards its transform (see PhysicsWorld::drive).
    bool driven_ = false;
    bool hasRotationTarget_ = false;
    float rotationTarget_ = 0;
};

}  // namespace plat
