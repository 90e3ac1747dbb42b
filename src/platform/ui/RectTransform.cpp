/*
 * Computes an element's rect from its transform and its parent's rect. screenRect() climbs through
 * the parents until one has no RectTransform, and starts from the whole screen there.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Screen.h"

namespace plat {

Rect RectTransform::screenRect() const {
    const SceneObject* parentObject = gameObject()->transform().parent();
    const RectTransform* parentRect = parentObject ? parentObject->getComponent<RectTransform>() : nullptr;
    return rectIn(parentRect ? parentRect->screenRect()
                             : Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

Rect RectTransform::rectIn(const Rect& parent) const {
    const Transform& t = gameObject()->transform();
    const Vec3 p = t.localPosition();
    const Vec3 s = t.localScale();
    if (stretch) {
        // Here `size` is a margin on both sides: 10 in a parent 200 wide leaves 180. Anchor, pivot
        // and scale play no part.
        return {parent.x + size.x + p.x, parent.y + size.y + p.y, parent.w - 2 * size.x, parent.h - 2 * size.y};
    }
    const float w = size.x * s.x, h = size.y * s.y;
    const float ax = parent.x + anchor.x * parent.w + p.x, ay = parent.y + anchor.y * parent.h + p.y;
    return {ax - pivot.x * w, ay - pivot.y * h, w, h};
}

}  // namespace plat
