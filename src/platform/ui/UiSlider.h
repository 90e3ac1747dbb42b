#pragma once
// A horizontal bar showing a value between a minimum and a maximum.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace plat {

class UiSlider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;
    Color background{0, 0, 0, 0.35f};
    Color fill{0.3f, 0.85f, 0.3f, 1};
    float cornerRadius = 8;

    float value() const { return value_; }
    void setValue(float v);
    void setMinValue(float v);
    void setMaxValue(float v);
    // 0..1 share of the bar that is filled.
    float normalized() const;

private:
    float value_ = 0;
};

}  // namespace plat
