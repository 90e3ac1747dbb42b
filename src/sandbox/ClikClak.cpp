/*
 * Keeps a pool of hinge joints. While hold is set, a new contact takes a switched-off joint from
 * the pool, or adds one when none is free; after the key is up, update switches one off per frame
 * and leaves it in the pool.
 */
#include "sandbox/ClikClak.h"

#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"

int ClikClak::heldJoints() const {
    int n = 0;
    for (const auto& j : joints_) n += j && j->enabled();
    return n;
}

void ClikClak::update() {
    if (plat::Input::key(mouseButton)) {
        hold = true;
        return;
    }
    hold = false;
    for (auto& j : joints_)
        if (plat::HingeJoint* joint = j.get(); joint && joint->enabled()) {
            joint->setEnabled(false);
            return;
        }
}

void ClikClak::onCollisionEnter(const plat::Collision& c) {
    if (!hold || c.contactCount < 1) return;
    plat::HingeJoint* joint = nullptr;
    for (auto& j : joints_)
        if (j && !j->enabled()) joint = j.get();
    if (!joint) {
        joint = gameObject()->add<plat::HingeJoint>();
        // Off until the anchor, limits and body below are set, so it starts to act fully
        // configured.
        joint->setEnabled(false);
        joints_.push_back(plat::Ref<plat::HingeJoint>(joint));
    }
    joint->anchor = transform().inverseTransformPoint(c.contacts[0].point);
    joint->autoConfigureConnectedAnchor = true;
    joint->useLimits = true;
    // Equal limits leave the hinge no angle to turn through.
    joint->lowerAngle = joint->upperAngle = 0;
    joint->connectedBody = plat::Ref<plat::RigidBody>(c.rigidbody.get());
    joint->setEnabled(true);
}

RAGROOM_TYPE(ClikClak) { t.field("mouseButton", &ClikClak::mouseButton); }
