#pragma once
// A scroll bar that moves a list: value 0 shows the list where the scene put it, value 1 moves
// it by `travel` canvas pixels. The player drags the bar's handle, or drags inside `viewport`
// (the list follows the finger). Pair it with a UiMask on the viewport so the list is cut at its
// edges.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace plat {

class UiScrollbar : public Component {
  public:
    UiScrollbar() { setDrawKind(DrawKind::Scrollbar); }
    Ref<SceneObject> content;
    Ref<SceneObject> viewport;
    Vec2 travel{0, 0};
    float handleShare = 0.3f;  // the share of the track the handle covers
    Color trackColor{0.11f, 0.14f, 0.25f, 0.45f};
    Color handleColor{1, 1, 1, 0.9f};

    float value() const { return value_; }
    // Clamped to 0..1; moves the list at once.
    void setValue(float v);
    // The value that puts the handle's centre under a point of the track (screen px).
    float valueAtTrackPoint(Vec2 screenPoint) const;
    // The value after the finger moved by `delta` screen px from where it went down at `startValue`.
    float valueAfterDrag(float startValue, Vec2 delta) const;
    bool vertical() const;

  private:
    float value_ = 0;
    Vec3 contentStart_{};
    bool startKnown_ = false;
};

// Cuts what its object's children draw (and where they can be pressed) to the object's rect.
class UiMask : public Component {
  public:
    UiMask() { setDrawKind(DrawKind::Mask); }
};

}  // namespace plat
