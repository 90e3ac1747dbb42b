/*
 * Ties a hinge's Box2D joint to its component's state: connecting or switching on builds it
 * through the scene's physics world, switching off destroys it.
 */
#include "platform/physics/HingeJoint.h"

#include <box2d/box2d.h>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/core/Scene.h"

namespace plat {

HingeJoint::~HingeJoint() = default;

void HingeJoint::setConnectedBody(RigidBody* body) {
    connectedBody = Ref<RigidBody>(body);
    // With a joint but inactive, buildJoint releases the old joint and makes none.
    if (joint_ || isActiveAndEnabled()) rebuild();
}

void HingeJoint::rebuild() {
    if (scene()) scene()->physics().buildJoint(*this);
}

void HingeJoint::release() {
    if (joint_ && scene()) scene()->physics().world().DestroyJoint(joint_);
    // Cleared so that a repeated release, as buildJoint does first, destroys nothing twice.
    joint_ = nullptr;
}

void HingeJoint::onActivationChanged(bool active) {
    if (active && enabled()) rebuild();
    else release();
}

void HingeJoint::onEnabledChanged(bool on) {
    if (on) rebuild();
    else release();
}

}  // namespace plat
