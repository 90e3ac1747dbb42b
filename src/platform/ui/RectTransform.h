#pragma once
// Placement of an interface element in canvas pixels (1280x720 reference, bottom-left origin).
// The element's transform position is its offset from the anchor point inside the parent's rect.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace plat {

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // bottom-left corner and size
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
};

class RectTransform : public Component {
public:
    RectTransform() { setDrawKind(DrawKind::Rect); }
    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size{100, 100};
    // Stretches to the parent's rect (minus `size` as margins) instead of using `size`.
    bool stretch = false;

    // The element's rect on the logical screen.
    Rect screenRect() const;
    // The same from the rect of its parent's element (the whole screen when the parent has none),
    // for a walk down the tree that has that rect already.
    Rect rectIn(const Rect& parent) const;
};

}  // namespace plat
