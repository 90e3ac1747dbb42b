/*
 * gravityChange switches the world's gravity between none and Earth's, and a collision moves the
 * other body to just below the top edge measured at start. The edge is not measured again if the
 * screen size changes later.
 */
#include "kick/noGravity.h"

#include "platform/render/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/core/Scene.h"
#include "platform/render/Screen.h"
#include "platform/core/TypeRegistry.h"

void noGravity::start() {
    if (plat::Camera* cam = scene()->mainCamera()) {
        const float depth = cam->transform().position().z;
        screenBounds = cam->screenToWorld({static_cast<float>(plat::Screen::width()), static_cast<float>(plat::Screen::height()), depth}).xy();
    }
}

void noGravity::gravityChange() {
    const bool was = isGravity;
    isGravity = !isGravity;
    // isGravity true means weightless: the first call, from false, sets (0, 0), and the second
    // brings Earth's gravity back.
    scene()->physics().setGravity(was ? plat::PhysicsWorld::kEarthGravity : plat::Vec2(0, 0));
}

void noGravity::onCollisionEnter(const plat::Collision& c) {
    plat::SceneObject* other = c.gameObject();
    if (!other) return;
    // The body lands above the catcher's own x: with the top edge at 5 and offset 1 it goes to y
    // 4.
    other->transform().setPosition({transform().position().x, screenBounds.y - offset, 0});
}

RAGROOM_TYPE(noGravity) {
    t.field("offset", &noGravity::offset);
    t.op("gravityChange", &noGravity::gravityChange);
}
