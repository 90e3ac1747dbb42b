/*
 * Steers the body by velocity: each frame the gap between the finger's world position and the
 * object sets the speed, so it slows as it gets near.
 */
#include "kick/DragFingerMove.h"

#include "platform/render/Camera.h"
#include "platform/input/Input.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"

void DragFingerMove::start() { rb = plat::Ref<plat::RigidBody>(gameObject()->getComponent<plat::RigidBody>()); }

void DragFingerMove::update() {
    plat::RigidBody* body = rb.get();
    plat::Camera* cam = scene()->mainCamera();
    if (plat::Input::touchCount() == 0 || !body || !cam) return;
    const plat::Touch& touch = plat::Input::touches().front();
    const plat::Vec3 p = cam->screenToWorld({touch.position.x, touch.position.y, 0});
    const plat::Vec2 d = plat::Vec2(p.x, p.y) - transform().position().xy();
    // With `moveSpeed` 10, a finger 3 units to the right gives a velocity of (30, 0).
    body->setVelocity(d * moveSpeed);
    // Must come after the line above: once no touch is left, `update` returns early and would
    // leave the last velocity in place.
    if (touch.phase == plat::TouchPhase::Ended) body->setVelocity({0, 0});
}

RAGROOM_TYPE(DragFingerMove) { t.field("moveSpeed", &DragFingerMove::moveSpeed); }
