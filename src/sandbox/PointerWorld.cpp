#include "sandbox/PointerWorld.h"

#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

plat::Vec3 pointerWorldPoint(plat::Scene& scene) {
    const plat::Camera* cam = scene.mainCamera();
    if (!cam) return {};
    const plat::Vec2 p = plat::Input::pointerPosition();
    const plat::Vec3 w = cam->screenToWorld({p.x, p.y, 0});
    return {w.x, w.y, 0};
}

void placeElementAt(plat::SceneObject& element, plat::Vec2 screen) {
    auto* rect = element.getComponent<plat::RectTransform>();
    if (!rect) return;
    plat::Transform& t = element.transform();
    const plat::Rect now = rect->screenRect();
    const plat::Vec3 local = t.localPosition();
    // A rect moves one pixel per unit of local position: shift by where its pivot is and should be.
    const plat::Vec2 pivotAt{now.x + rect->pivot.x * now.w, now.y + rect->pivot.y * now.h};
    t.setLocalPosition({local.x + screen.x - pivotAt.x, local.y + screen.y - pivotAt.y, local.z});
}
