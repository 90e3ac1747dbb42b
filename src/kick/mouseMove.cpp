#include "kick/mouseMove.h"

#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/input/Input.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/store/SaveStore.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"

void mouseMove::start() {
    plat::SaveStore::shared().setInt("Activate", 0);
    Camera = plat::Ref<plat::Camera>(scene()->mainCamera());
}

plat::SceneObject* mouseMove::bodyUnderPointer() const {
    plat::Camera* cam = Camera.get();
    if (!cam) return nullptr;
    const plat::Vec2 pointer = plat::Input::pointerPosition();
    const plat::Vec3 p = cam->screenToWorld({pointer.x, pointer.y, 0});
    // A ray along the tool's forward axis, flattened onto the play plane, is a query at the point.
    plat::Collider* hit = scene()->physics().overlapPoint(p.xy());
    if (!hit || !hit->gameObject()->getComponent<plat::RigidBody>()) return nullptr;
    return hit->gameObject();
}

void mouseMove::update() {
    if (plat::Input::pointerDown()) Activate();
    if (plat::Input::pointerUp()) Disactivate();
    plat::Camera* cam = Camera.get();
    plat::SceneObject* cursor = cursorTarget.get();
    if (!cam || !cursor) return;
    const plat::Vec2 pointer = plat::Input::pointerPosition();
    const plat::Vec3 p = cam->screenToWorld({pointer.x, pointer.y, 0});
    const plat::Vec3 c = cursor->transform().position();
    if (auto* body = cursor->getComponent<plat::RigidBody>())
        body->setVelocity({(p.x - c.x) * static_cast<float>(speeds), (p.y - c.y) * static_cast<float>(speeds)});
}

void mouseMove::Activate() {
    plat::SceneObject* held = bodyUnderPointer();
    plat::SceneObject* cursor = cursorTarget.get();
    if (!held || !cursor) return;
    plat::SaveStore::shared().setInt("Activate", 1);
    plat::Log::info("Active");
    isDrag = true;
    keepBlock = plat::Ref<plat::SceneObject>(held);
    if (auto* hinge = cursor->getComponent<plat::HingeJoint>()) {
        hinge->setEnabled(true);
        hinge->setConnectedBody(held->getComponent<plat::RigidBody>());
    }
    if (auto* box = cursor->getComponent<plat::BoxCollider>()) box->setEnabled(true);
}

void mouseMove::Disactivate() {
    plat::SceneObject* cursor = cursorTarget.get();
    if (cursor)
        if (auto* box = cursor->getComponent<plat::BoxCollider>()) box->setEnabled(false);
    plat::SaveStore::shared().setInt("Activate", 0);
    isDrag = false;
    if (cursor)
        if (auto* hinge = cursor->getComponent<plat::HingeJoint>()) {
            hinge->setConnectedBody(nullptr);
            hinge->setEnabled(false);
        }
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
