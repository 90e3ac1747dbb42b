/*
 * Drags a rigid body towards a moving point with a Box2D mouse joint, created by grab(), steered
 * by setTarget() and destroyed by release() or when the component is switched off.
 */
#include "platform/physics/GrabJoint.h"

#include <box2d/box2d.h>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace plat {

GrabJoint::~GrabJoint() = default;

void GrabJoint::grab(RigidBody& body, Vec2 worldPoint) {
    release();
    const RigidBody* own = gameObject()->getComponent<RigidBody>();
    // Any earlier hold has already been released here, so a refused grab leaves nothing held.
    if (!isActiveAndEnabled() || !scene() || !own || !own->body() || !body.body() || own == &body) return;
    b2MouseJointDef def;
    def.bodyA = own->body();
    def.bodyB = body.body();
    // Box2D also takes the first target as the anchor on the held body, so the body hangs by the
    // point where it was grabbed.
    def.target = b2Vec2(worldPoint.x, worldPoint.y);
    def.maxForce = maxForce;
    // The spring is tuned on the held body's own mass, so light and heavy bodies answer alike.
    b2LinearStiffness(def.stiffness, def.damping, frequency, dampingRatio, def.bodyA, def.bodyB);
    def.collideConnected = false;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    joint_ = scene()->physics().world().CreateJoint(&def);
    // A sleeping body would not respond to the joint until something woke it.
    body.body()->SetAwake(true);
}

void GrabJoint::setTarget(Vec2 worldPoint) {
    if (joint_) static_cast<b2MouseJoint*>(joint_)->SetTarget(b2Vec2(worldPoint.x, worldPoint.y));
}

void GrabJoint::release() {
    if (joint_ && scene()) scene()->physics().world().DestroyJoint(joint_);
    // Cleared so that a repeated release() does nothing.
    joint_ = nullptr;
}

void GrabJoint::onActivationChanged(bool active) {
    if (!active) release();
}

void GrabJoint::onEnabledChanged(bool on) {
    if (!on) release();
}

}  // namespace plat

using namespace plat;

RAGROOM_TYPE(GrabJoint) {
    t.field("maxForce", &GrabJoint::maxForce);
    t.field("frequency", &GrabJoint::frequency);
    t.field("dampingRatio", &GrabJoint::dampingRatio);
}
