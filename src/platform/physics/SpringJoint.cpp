/*
 * Holds a Box2D distance joint while its component is switched on: switching on leads to
 * `buildSpring`, switching off to `release`. Building copies the settings into the joint, so a
 * field changed later needs `rebuild` to take effect.
 */
#include "platform/physics/SpringJoint.h"

#include <box2d/box2d.h>

#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace plat {

SpringJoint::~SpringJoint() = default;

void SpringJoint::rebuild() {
    if (scene()) scene()->physics().buildSpring(*this);
}

void SpringJoint::release() {
    if (joint_ && scene()) scene()->physics().world().DestroyJoint(joint_);
    joint_ = nullptr;
}

void SpringJoint::onActivationChanged(bool active) {
    if (active && enabled()) rebuild();
    else release();
}

void SpringJoint::onEnabledChanged(bool on) {
    if (on) rebuild();
    else release();
}

// Drops the pointer without DestroyJoint: Box2D destroys a body's joints together with the body,
// and destroying one again would free it twice.
void PhysicsWorld::forgetSpring(SpringJoint& spring) { spring.joint_ = nullptr; }

void PhysicsWorld::buildSpring(SpringJoint& j) {
    // Comes before the body lookup, so a failed lookup leaves no joint behind.
    j.release();
    b2Body *bodyA = nullptr, *bodyB = nullptr;
    if (!jointBodies(j, j.connectedBody.get(), "spring", bodyA, bodyB)) return;
    b2DistanceJointDef def;
    def.bodyA = bodyA;
    def.bodyB = bodyB;
    def.localAnchorA = b2Vec2(j.anchor.x, j.anchor.y);
    def.localAnchorB = b2Vec2(j.connectedAnchor.x, j.connectedAnchor.y);  // the ground body sits at the origin
    const b2Vec2 d = bodyB->GetWorldPoint(def.localAnchorB) - def.bodyA->GetWorldPoint(def.localAnchorA);
    // A negative distance makes the anchors' present gap the rest length.
    def.length = j.distance >= 0 ? j.distance : d.Length();
    def.minLength = 0;
    def.maxLength = b2_maxFloat;
    // Stiffness is worked out from both bodies' masses as they are now, so a later mass change
    // shifts the real frequency.
    b2LinearStiffness(def.stiffness, def.damping, std::max(j.frequency, 0.0f), std::max(j.dampingRatio, 0.0f), def.bodyA,
                      def.bodyB);
    def.collideConnected = false;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&j) | SpringJoint::kUserDataTag;
    j.joint_ = world_->CreateJoint(&def);
}

}  // namespace plat

using plat::SpringJoint;

RAGROOM_TYPE(SpringJoint) {
    t.field("connectedBody", &SpringJoint::connectedBody);
    t.field("anchor", &SpringJoint::anchor);
    t.field("connectedAnchor", &SpringJoint::connectedAnchor);
    t.field("distance", &SpringJoint::distance);
    t.field("frequency", &SpringJoint::frequency);
    t.field("dampingRatio", &SpringJoint::dampingRatio);
}
