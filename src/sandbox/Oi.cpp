/*
 * Projects the target's position to the screen each frame and moves the element's pivot there;
 * without a target, element or camera the element stays put.
 */
#include "sandbox/Oi.h"

#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "sandbox/PointerWorld.h"

void Oi::update() {
    const plat::SceneObject* target = targetObject.get();
    plat::SceneObject* element = canvas.get();
    const plat::Camera* cam = scene()->mainCamera();
    if (!target || !element || !cam) return;
    placeElementAt(*element, cam->worldToScreen(target->transform().position()).xy());
}

RAGROOM_TYPE(Oi) {
    t.field("targetObject", &Oi::targetObject);
    t.field("canvas", &Oi::canvas);
}
