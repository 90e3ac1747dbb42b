/*
 * Only the direction of the change in finger distance since the last stored one matters, not its
 * size: the scale steps by _scalingRate times the frame time. Each step shows on the next pinch
 * frame, because the scale is applied before it is changed.
 */
#include "sandbox/PinchToZoomAndShrink.h"

#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"

void PinchToZoomAndShrink::start() { _currentScale = transform().localScale().x; }

void PinchToZoomAndShrink::onPointerDown() {
    if (plat::Input::touchCount() == 1) _isDragging = true;
}

void PinchToZoomAndShrink::onPointerUp() { _isDragging = false; }

void PinchToZoomAndShrink::update() {
    if (!_isDragging || plat::Input::touchCount() != 2) return;
    transform().setLocalScale({_currentScale, _currentScale, 0});
    const auto& touches = plat::Input::touches();
    const float d = (touches[0].position - touches[1].position).length();
    const float dt = plat::Time::deltaTime();
    if (_temp > d) {
        if (_currentScale < minScale) return;
        _currentScale -= dt * _scalingRate;
    } else if (_temp < d) {
        // Tested before the step, so the limit can be passed slightly: 1.99 plus 0.02 * 2 gives
        // 2.03, then growth stops.
        if (_currentScale >= maxScale) return;
        _currentScale += dt * _scalingRate;
    }
    _temp = d;
}

RAGROOM_TYPE(PinchToZoomAndShrink) {
    t.field("minScale", &PinchToZoomAndShrink::minScale);
    t.field("maxScale", &PinchToZoomAndShrink::maxScale);
}
