/*
 * Speed changes position directly, scaled by frame time: 5 units per second at 0.02 s is a step of
 * 0.1. Speed1 sets a body's velocity once per entry.
 */
#include "sandbox/Speed.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/RigidBody.h"

void Speed::update() {
    const plat::Vec2 step = transform().right() * (moveSpeed * plat::Time::deltaTime());
    transform().setPosition(transform().position() + plat::Vec3{step.x, step.y, 0});
}

void Speed1::onTriggerEnter(plat::Collider&) {
    plat::SceneObject* o = objectToMove.get();
    plat::RigidBody* rb = o ? o->getComponent<plat::RigidBody>() : nullptr;
    // Keeps the vertical speed, so a jump or fall carries on.
    if (rb) rb->setVelocity({movementSpeed, rb->velocity().y});
}

RAGROOM_TYPE(Speed) { t.field("moveSpeed", &Speed::moveSpeed); }
RAGROOM_TYPE(Speed1) {
    t.field("objectToMove", &Speed1::objectToMove);
    t.field("movementSpeed", &Speed1::movementSpeed);
}
