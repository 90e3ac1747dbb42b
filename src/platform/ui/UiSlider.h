#pragma once
// A horizontal bar showing a value between a minimum and a maximum. An `interactable` slider has a
// knob: a press on the bar sets the value under the finger and dragging moves it.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace plat {

class UiSlider : public Component {
public:
    UiSlider() { setDrawKind(DrawKind::Slider); }
    float minValue = 0;
    float maxValue = 1;
    Color background{0, 0, 0, 0.35f};
    Color fill{0.3f, 0.85f, 0.3f, 1};
    float cornerRadius = 8;
    bool interactable = false;
    Color handle{1, 1, 1, 1};

    float value() const { return value_; }
    void setValue(float v);
    void setMinValue(float v);
    void setMaxValue(float v);
    // 0..1 share of the bar that is filled.
    float normalized() const;
    // The value under a screen x inside the bar's rect `left`..`left + width`, clamped to the range.
    float valueAt(float x, float left, float width) const;

private:
    float value_ = 0;
};

}  // namespace plat
