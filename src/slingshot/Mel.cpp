/*
 * Moves a body with the pointer between press and release, then hands it back to physics.
 * `isPressed` links the pointer events to update, and the release starts the sequence that frees
 * the body from its spring and places the next one.
 */
#include "slingshot/Mel.h"

#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/physics/SpringJoint.h"
#include "platform/render/Camera.h"

void Mel::start() { BirdRigid = plat::Ref<plat::RigidBody>(gameObject()->getComponent<plat::RigidBody>()); }

void Mel::onPointerDown() {
    isPressed = true;
    // Kinematic while held, so the spring cannot pull against the drag.
    if (plat::RigidBody* rb = BirdRigid.get()) rb->setKinematic(true);
}

void Mel::update() {
    plat::RigidBody* rb = BirdRigid.get();
    const plat::Camera* cam = plat::Camera::main();
    if (!isPressed || !rb || !cam) return;
    const plat::Vec2 pointer = plat::Input::pointerPosition();
    plat::Vec2 w = cam->screenToWorld({pointer.x, pointer.y, 0}).xy();
    if (const plat::RigidBody* anchor = ShootRigid.get()) {
        const plat::Vec2 a = anchor->transform().position().xy();
        const plat::Vec2 off = w - a;
        // Puts a longer pull on the circle round the anchor: with the anchor at the origin and a
        // limit of 2, a pointer at (3, 4) gives (1.2, 1.6).
        if (off.length() > MaxDistance) w = a + off * (MaxDistance / off.length());
    }
    const plat::Vec3 at = rb->transform().position();
    rb->transform().setPosition({w.x, w.y, at.z});
}

void Mel::onPointerUp() {
    isPressed = false;
    if (plat::RigidBody* rb = BirdRigid.get()) rb->setKinematic(false);
    startSequence(LetGo());
}

plat::Sequence Mel::LetGo() {
    // The spring needs this moment to speed the body up before it is cut.
    co_await plat::gameSeconds(0.1);
    if (plat::SpringJoint* spring = gameObject()->getComponent<plat::SpringJoint>()) spring->setEnabled(false);
    setEnabled(false);
    // The 5 s delay outlasts the 2 s wait below, so this object is still there to place the next
    // one.
    scene()->destroy(gameObject(), 5);
    co_await plat::gameSeconds(2);
    if (plat::SceneObject* next = NextBird.get(); next && BirdSpawnPos)
        next->transform().setPosition(BirdSpawnPos->transform().position());
}

RAGROOM_TYPE(Mel) {
    t.field("ShootRigid", &Mel::ShootRigid);
    t.field("NextBird", &Mel::NextBird);
    t.field("BirdSpawnPos", &Mel::BirdSpawnPos);
    t.field("MaxDistance", &Mel::MaxDistance);
}
