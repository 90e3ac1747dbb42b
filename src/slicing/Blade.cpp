/*
 * Turns pointer input into a moving trigger. A press starts a slice, each frame of it measures and
 * follows the pointer, and a release or a switch of the script ends it. The last movement is kept
 * in `direction`, which a cut object reads to learn where the swipe was going.
 */
#include "slicing/Blade.h"

#include <cmath>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"

void Blade::awake() {
    instance = plat::Ref<Blade>(this);
    mainCamera = plat::Ref<plat::Camera>(scene()->mainCamera());
    sliceCollider = plat::Ref<plat::Collider>(gameObject()->getComponent<plat::Collider>());
    std::vector<plat::TrailRenderer*> trails;
    gameObject()->getComponentsInChildren(trails, false);
    if (!trails.empty()) sliceTrail = plat::Ref<plat::TrailRenderer>(trails.front());
}

// A slice cannot survive a switch off and on; the next one needs a new press.
void Blade::onEnable() { StopSlice(); }

void Blade::onDisable() { StopSlice(); }

void Blade::update() {
    if (plat::Input::pointerDown()) StartSlice();
    else if (plat::Input::pointerUp()) StopSlice();
    // This also runs in the frame of the press, where the blade has just jumped to the pointer:
    // the distance is 0, so the trigger goes off again until the pointer moves.
    if (slicing) ContinueSlice();
}

plat::Vec3 Blade::pointerWorldPoint() const {
    plat::Camera* cam = mainCamera.get();
    // Without a camera the blade stays put, which measures as no movement.
    if (!cam) return transform().position();
    const plat::Vec2 p = plat::Input::pointerPosition();
    plat::Vec3 w = cam->screenToWorld({p.x, p.y, 0});
    w.z = 0;
    return w;
}

void Blade::StartSlice() {
    transform().setPosition(pointerWorldPoint());
    slicing = true;
    if (plat::Collider* c = sliceCollider.get()) c->setEnabled(true);
    if (plat::TrailRenderer* t = sliceTrail.get()) {
        t->setEnabled(true);
        // Drops the old points, so no streak is drawn from the last slice to this one.
        t->clear();
    }
}

void Blade::ContinueSlice() {
    const plat::Vec3 q = pointerWorldPoint();
    // Must be taken before the blade moves below, or it would be zero.
    direction = q - transform().position();
    const float distance = std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
    // Moving 0.1 in a 0.02 s frame gives 0.1 / 0.00667 = 15, and this tripled speed is what
    // `minSliceVelocity` is compared with.
    f = distance / (plat::Time::deltaTime() / 3);
    if (plat::Collider* c = sliceCollider.get()) c->setEnabled(f > minSliceVelocity);
    transform().setPosition(q);
}

void Blade::StopSlice() {
    slicing = false;
    if (plat::Collider* c = sliceCollider.get()) c->setEnabled(false);
    if (plat::TrailRenderer* t = sliceTrail.get()) t->setEnabled(false);
}

RAGROOM_TYPE(Blade) {
    t.field("sliceForce", &Blade::sliceForce);
    t.field("minSliceVelocity", &Blade::minSliceVelocity);
}
