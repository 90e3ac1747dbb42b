/*
 * Converts between a scroll value and positions: setValue() moves the list, while the two
 * valueA... methods only compute a value for the caller to set.
 */
#include "platform/ui/UiScrollbar.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"

namespace plat {

// Equal parts, and no travel at all, count as vertical.
bool UiScrollbar::vertical() const { return std::abs(travel.y) >= std::abs(travel.x); }

void UiScrollbar::setValue(float v) {
    if (!std::isfinite(v)) return;
    value_ = std::clamp(v, 0.0f, 1.0f);
    SceneObject* list = content.get();
    if (!list) return;
    // The first move records the list's place; later ones start from it, so offsets never add up.
    if (!startKnown_) {
        contentStart_ = list->transform().localPosition();
        startKnown_ = true;
    }
    list->transform().setLocalPosition(
        {contentStart_.x + travel.x * value_, contentStart_.y + travel.y * value_, contentStart_.z});
}

float UiScrollbar::valueAtTrackPoint(Vec2 p) const {
    const RectTransform* rt = gameObject()->getComponent<RectTransform>();
    if (!rt) return value_;
    const Rect r = rt->screenRect();
    const float share = std::clamp(handleShare, 0.05f, 1.0f);
    if (vertical()) {
        // The handle's centre covers only the free length, and value 0 is at the top. A track 100
        // tall with share 0.3 has 70 free: 85 above the bottom gives 0, 15 gives 1.
        const float free = r.h * (1 - share);
        return free > 0 ? std::clamp((r.y + r.h - p.y - r.h * share * 0.5f) / free, 0.0f, 1.0f) : 0.0f;
    }
    const float free = r.w * (1 - share);
    return free > 0 ? std::clamp((p.x - r.x - r.w * share * 0.5f) / free, 0.0f, 1.0f) : 0.0f;
}

float UiScrollbar::valueAfterDrag(float startValue, Vec2 delta) const {
    const float length2 = travel.dot(travel);
    if (!(length2 > 0)) return startValue;
    // Projects the drag onto `travel`: (5, 100) against (0, 400) adds 40000 / 160000 = 0.25.
    return std::clamp(startValue + delta.dot(travel) / length2, 0.0f, 1.0f);
}

}  // namespace plat

using plat::UiMask;
using plat::UiScrollbar;

RAGROOM_TYPE(UiScrollbar) {
    t.field("content", &UiScrollbar::content);
    t.field("viewport", &UiScrollbar::viewport);
    t.field("travel", &UiScrollbar::travel);
    t.field("handleShare", &UiScrollbar::handleShare);
    t.field("trackColor", &UiScrollbar::trackColor);
    t.field("handleColor", &UiScrollbar::handleColor);
}

RAGROOM_TYPE(UiMask) {}
