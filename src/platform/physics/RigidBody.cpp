#include "platform/physics/RigidBody.h"

#include <box2d/box2d.h>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace plat {

RigidBody::~RigidBody() = default;  // the world owns the b2Body and frees it with the scene

Vec2 RigidBody::velocity() const {
    if (!body_) return {};
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void RigidBody::setVelocity(Vec2 v) {
    if (!body_ || !std::isfinite(v.x) || !std::isfinite(v.y)) return;
    body_->SetLinearVelocity({v.x, v.y});
    driven_ = false;  // the script's own velocity now, not one the bridge gave to reach a pose
}

float RigidBody::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * kRad2Deg : 0; }

void RigidBody::setAngularVelocity(float degPerSecond) {
    if (!body_ || !std::isfinite(degPerSecond)) return;
    body_->SetAngularVelocity(degPerSecond * kDeg2Rad);
    driven_ = false;
}

void RigidBody::setKinematic(bool kinematic) {
    if (kinematic == isKinematic() || bodyType == BodyType::Static) return;
    bodyType = kinematic ? BodyType::Kinematic : BodyType::Dynamic;
    if (!body_) return;
    body_->SetGravityScale(kinematic ? 0 : gravityScale);
    body_->SetSleepingAllowed(!kinematic);
    // A kinematic body moves only as its transform or its own velocity says; one let go (a bird
    // leaving the finger) starts from rest, not with the speed it was carried at.
    if (kinematic || driven_) {
        driven_ = false;
        body_->SetLinearVelocity({0, 0});
        body_->SetAngularVelocity(0);
    }
    // Mass follows the kind: colliders recompute it.
    for (Collider* c : gameObject()->getComponents<Collider>()) c->refresh();
}

void RigidBody::setGravityScale(float scale) {
    gravityScale = scale;
    if (body_ && !isKinematic()) body_->SetGravityScale(scale);
}

void RigidBody::addForce(Vec2 force, ForceMode mode) {
    if (!body_ || !std::isfinite(force.x) || !std::isfinite(force.y) || isKinematic()) return;
    if (mode == ForceMode::Force) body_->ApplyForceToCenter({force.x, force.y}, true);
    else body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
}

void RigidBody::addForceAtPosition(Vec2 force, Vec2 p, ForceMode mode) {
    if (!body_ || !std::isfinite(force.x) || !std::isfinite(force.y) || isKinematic()) return;
    if (mode == ForceMode::Force) body_->ApplyForce({force.x, force.y}, {p.x, p.y}, true);
    else body_->ApplyLinearImpulse({force.x, force.y}, {p.x, p.y}, true);
}

void RigidBody::addTorque(float torque, ForceMode mode) {
    if (!body_ || !std::isfinite(torque) || isKinematic()) return;
    if (mode == ForceMode::Force) body_->ApplyTorque(torque, true);
    else body_->ApplyAngularImpulse(torque, true);
}

void RigidBody::moveRotation(float degrees) {
    if (!std::isfinite(degrees)) return;
    hasRotationTarget_ = true;
    rotationTarget_ = degrees;
}

Vec2 RigidBody::position() const {
    if (!body_) return transform().position().xy();
    const b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

float RigidBody::rotation() const { return body_ ? body_->GetAngle() * kRad2Deg : transform().rotation(); }

void RigidBody::placeAtTransform() {
    const Transform& t = transform();
    const Vec2 p = t.position().xy();
    body_->SetTransform({p.x, p.y}, t.rotation() * kDeg2Rad);
    scene()->physics().shapesChanged();
    // And again at the next physics step, so a script that switches the object on and then turns
    // or moves it (or its parent) in the same frame gets the pose it asked for.
    syncedVersion_ = t.version() - 1;
}

void RigidBody::onActivationChanged(bool active) {
    if (!body_) return;
    const bool on = active && enabled();
    if (on && !body_->IsEnabled()) placeAtTransform();
    setBodyEnabled(on);
}

void RigidBody::onEnabledChanged(bool on) {
    if (!body_) return;
    const bool live = on && gameObject()->activeInHierarchy();
    if (live && !body_->IsEnabled()) placeAtTransform();
    setBodyEnabled(live);
}

void RigidBody::setBodyEnabled(bool on) {
    if (body_->IsEnabled() == on) return;
    body_->SetEnabled(on);
    scene()->physics().shapesChanged();
}

}  // namespace plat
