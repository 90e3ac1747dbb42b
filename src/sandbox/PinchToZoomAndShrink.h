#pragma once
// Scales its element up and down by a two-finger pinch that began as a press on it, at a constant
// rate while the fingers move, within limits. With a mouse: hold the button on the element and
// turn the wheel (the input layer's stand-in for a second finger).
#include "platform/core/Script.h"

class PinchToZoomAndShrink : public plat::Script {
public:
    float minScale = 0.5f;
    float maxScale = 2;

    void start() override;
    void update() override;
    void onPointerDown() override;
    void onPointerUp() override;

    float currentScale() const { return _currentScale; }

private:
    bool _isDragging = false;
    float _currentScale = 1;
    float _temp = 0;
    float _scalingRate = 2;
};
