/*
 * update turns presses and releases into Activate and Disactivate, then drives the cursor body and
 * its grab joint towards the pointer. Activate takes hold of the body that bodyUnderPointer finds,
 * and Disactivate undoes the hold. The "Activate" key in the store tells other scripts whether a
 * hold is on, so it has to change together with isDrag. Clear uses the same query to destroy a
 * body instead of holding it.
 */
#include "kick/mouseMove.h"

#include "platform/physics/Collider.h"
#include "platform/physics/GrabJoint.h"
#include "platform/input/Input.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/store/SaveStore.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"

void mouseMove::start() {
    // The stored value outlives a scene, so a drag cut short by a reload would otherwise still
    // read as 1.
    plat::SaveStore::shared().setInt("Activate", 0);
    Camera = plat::Ref<plat::Camera>(scene()->mainCamera());
}

plat::Vec2 mouseMove::pointerWorld() const {
    const plat::Camera* cam = Camera.get();
    const plat::Vec2 pointer = plat::Input::pointerPosition();
    // Without a camera this gives the origin, which is no real pointer position; the callers make
    // sure of a camera first.
    return cam ? cam->screenToWorld({pointer.x, pointer.y, 0}).xy() : plat::Vec2{};
}

plat::SceneObject* mouseMove::bodyUnderPointer() const {
    if (!Camera.get()) return nullptr;
    // A ray along the tool's forward axis, flattened onto the play plane, is a query at the point.
    plat::Collider* hit = scene()->physics().overlapPoint(pointerWorld());
    // A collider without a rigid body, such as fixed scenery, counts as no hit and can be neither
    // held nor cleared.
    if (!hit || !hit->gameObject()->getComponent<plat::RigidBody>()) return nullptr;
    return hit->gameObject();
}

void mouseMove::update() {
    if (plat::Input::pointerDown()) Activate();
    // Handled after the press, so a tap that begins and ends within one frame finishes released,
    // and before the camera check, so a hold can end without a camera.
    if (plat::Input::pointerUp()) Disactivate();
    plat::SceneObject* cursor = cursorTarget.get();
    if (!Camera.get() || !cursor) return;
    const plat::Vec2 p = pointerWorld();
    const plat::Vec3 c = cursor->transform().position();
    // The velocity grows with the gap, so the cursor slows down as it arrives: 0.5 units away with
    // speeds 20 gives 10 units per second.
    if (auto* body = cursor->getComponent<plat::RigidBody>())
        body->setVelocity({(p.x - c.x) * static_cast<float>(speeds), (p.y - c.y) * static_cast<float>(speeds)});
    // The joint aims at the pointer itself, not at the cursor body, which lags behind.
    if (auto* grab = cursor->getComponent<plat::GrabJoint>()) grab->setTarget(p);
}

void mouseMove::Activate() {
    plat::SceneObject* held = bodyUnderPointer();
    plat::SceneObject* cursor = cursorTarget.get();
    // A press on empty space leaves the key, isDrag and the cursor as they were.
    if (!held || !cursor) return;
    plat::SaveStore::shared().setInt("Activate", 1);
    plat::Log::info("Active");
    isDrag = true;
    keepBlock = plat::Ref<plat::SceneObject>(held);
    // The cursor jumps to the press before it takes hold, so the body is held where it was
    // touched instead of being yanked towards wherever the cursor last was.
    const plat::Vec2 p = pointerWorld();
    cursor->transform().setPosition({p.x, p.y, cursor->transform().position().z});
    // Drops the speed left from chasing the pointer, which would carry the cursor off the point
    // just pressed.
    if (auto* body = cursor->getComponent<plat::RigidBody>()) body->setVelocity({0, 0});
    if (auto* grab = cursor->getComponent<plat::GrabJoint>())
        if (auto* body = held->getComponent<plat::RigidBody>()) grab->grab(*body, p);
    if (auto* box = cursor->getComponent<plat::BoxCollider>()) box->setEnabled(true);
}

// Runs on each pointer release, even when nothing was held. The key and isDrag are reset without a
// cursor too, so a lost cursor cannot leave the hold switched on.
void mouseMove::Disactivate() {
    plat::SceneObject* cursor = cursorTarget.get();
    if (cursor)
        if (auto* box = cursor->getComponent<plat::BoxCollider>()) box->setEnabled(false);
    plat::SaveStore::shared().setInt("Activate", 0);
    isDrag = false;
    if (cursor)
        if (auto* grab = cursor->getComponent<plat::GrabJoint>()) grab->release();
    keepBlock.reset();
}

void mouseMove::Clear() {
    if (plat::SceneObject* target = bodyUnderPointer()) scene()->destroy(target);
}

RAGROOM_TYPE(mouseMove) {
    t.field("speeds", &mouseMove::speeds);
    t.field("cursorTarget", &mouseMove::cursorTarget);
    t.op("Clear", &mouseMove::Clear);
}
