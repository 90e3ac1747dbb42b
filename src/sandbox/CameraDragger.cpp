/*
 * Pans by grabbing a world point: the press stores the point under the pointer in origin, and
 * later frames move the camera by the gap between origin and the point now under it. That move
 * brings the grabbed point back under the pointer, so origin needs no update during a drag.
 */
#include "sandbox/CameraDragger.h"

#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "sandbox/PointerWorld.h"

void CameraDragger::moveCamera() { ready = !ready; }

void CameraDragger::update() {
    if (!ready) return;
    plat::Camera* cam = scene()->mainCamera();
    if (!cam) return;
    if (plat::Input::pointerDown()) {
        origin = pointerWorldPoint(*scene());
        dragging = true;
    }
    if (plat::Input::pointerUp()) {
        dragging = false;
        return;
    }
    if (!dragging) return;
    plat::Transform& t = cam->transform();
    const plat::Vec3 w = pointerWorldPoint(*scene());
    // With origin.x 3 and the pointer now over x 5, the camera moves by -2, and the pointer is
    // over 3 again.
    t.setPosition(t.position() + (origin - w));
    // Each test reads the position the previous one left; z is written only when a bound is hit.
    plat::Vec3 p = t.position();
    if (p.y <= Min_y_F) t.setPosition(p = {p.x, Min_y_F, -10});
    if (p.y >= y_F) t.setPosition(p = {p.x, y_F, -10});
    if (p.x >= x_F) t.setPosition(p = {x_F, p.y, -10});
    if (p.x <= -Min_x_F) t.setPosition(p = {-Min_x_F, p.y, -10});
}

RAGROOM_TYPE(CameraDragger) {
    t.field("x_F", &CameraDragger::x_F);
    t.field("y_F", &CameraDragger::y_F);
    t.field("Min_x_F", &CameraDragger::Min_x_F);
    t.field("Min_y_F", &CameraDragger::Min_y_F);
    t.op("moveCamera", &CameraDragger::moveCamera);
}
