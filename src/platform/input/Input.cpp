/*
 * Turns queued input events into one consistent picture per frame. The push functions only append
 * to a static queue, so nothing a reader sees changes until sample() drains it in arrival order.
 * sample() first clears the one-frame flags and ages the touches, then applies the events, and
 * last moves the smoothed axis from the keys now held. Everything is static state shared by all
 * callers, and positions are flipped to a bottom-left origin only while sampling.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Screen.h"

namespace plat {
namespace {

// Rates are per second: at 3, a held key takes the axis from 0 to 1 in a third of a second, and
// letting go brings it back equally fast.
constexpr float kAxisSensitivity = 3, kAxisGravity = 3, kAxisDeadZone = 0.001f;
constexpr int kMouseFinger = 0;

bool contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

}  // namespace

// Flips y with the screen height at sampling time: with a height of 720, a window y of 100 becomes
// 620.
Vec2 Input::toScreen(float x, float y) { return {x, static_cast<float>(Screen::height()) - y}; }

void Input::pushPointer(bool down, float x, float y) { queue_.push_back({down ? 0 : 1, x, y, kMouseFinger, 0, {}}); }

void Input::pushPointerMove(float x, float y) { queue_.push_back({2, x, y, kMouseFinger, 0, {}}); }

// Ids are shifted by one so that finger 0 becomes 1 and never shares an entry with kMouseFinger.
// These events change only the touch list, not the pointer flags or position.
void Input::pushFinger(int id, int kind, float x, float y) { queue_.push_back({5, x, y, id + 1, kind, {}}); }

// The notch count travels in the event's x field, so the point computed from it in sample() has no
// meaning for this kind.
void Input::pushWheel(float notches) { queue_.push_back({6, notches, 0, 0, 0, {}}); }

void Input::pushKey(const std::string& name, bool down) { queue_.push_back({down ? 3 : 4, 0, 0, 0, 0, name}); }

// A press and release queued in the same frame leave both pointerDown_ and pointerUp_ set while
// pointerHeld_ is false, so a quick click is still seen.
void Input::sample(float dt) {
    pointerDown_ = pointerUp_ = false;
    wheelScroll_ = 0;
    keysDown_.clear();
    // Touches that ended last frame are gone; the rest stand still until they move.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(), [](const Touch& t) { return t.phase == TouchPhase::Ended; }),
                   touches_.end());
    for (Touch& t : touches_) t.phase = TouchPhase::Stationary;

    auto touchOf = [](int finger) -> Touch* {
        for (Touch& t : touches_)
            if (t.fingerId == finger) return &t;
        return nullptr;
    };
    for (const Event& e : queue_) {
        const Vec2 p = toScreen(e.x, e.y);
        switch (e.kind) {
            case 0:
                pointerDown_ = true;
                pointerHeld_ = true;
                pointerPos_ = p;
                if (!touchOf(kMouseFinger)) touches_.push_back({kMouseFinger, p, TouchPhase::Began});
                break;
            case 1:
                pointerUp_ = true;
                pointerHeld_ = false;
                pointerPos_ = p;
                // The virtual finger lifts together with the button, and the spread returns to its
                // start so the next pinch does not inherit this one's distance.
                if (Touch* v = touchOf(kWheelFinger)) v->phase = TouchPhase::Ended;
                wheelSpread_ = kWheelPinchStart;
                if (Touch* t = touchOf(kMouseFinger)) {
                    t->position = p;
                    t->phase = TouchPhase::Ended;
                }
                break;
            case 2:
                pointerPos_ = p;
                if (Touch* t = touchOf(kMouseFinger); t && t->phase != TouchPhase::Ended) {
                    t->position = p;
                    // A touch that begins and moves within one frame stays Began, otherwise
                    // readers would miss its start.
                    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                }
                break;
            case 3:
                // Repeated downs of a held key are ignored, so keyDown() reports just the first
                // one.
                if (!contains(keysHeld_, e.key)) {
                    keysHeld_.push_back(e.key);
                    keysDown_.push_back(e.key);
                }
                break;
            case 4: keysHeld_.erase(std::remove(keysHeld_.begin(), keysHeld_.end(), e.key), keysHeld_.end()); break;
            case 6: {
                // A NaN or infinite count is dropped before it can enter the running sums.
                if (!std::isfinite(e.x)) break;
                if (!pointerHeld_) {
                    wheelScroll_ += e.x;
                    break;
                }
                // From 160, two notches out give 208, while ten notches in would give -80 and stop
                // at 24, so the finger never crosses the pointer.
                wheelSpread_ = std::max(kWheelPinchStep, wheelSpread_ + e.x * kWheelPinchStep);
                const Vec2 at = pointerPos_ + Vec2(wheelSpread_, 0);
                if (Touch* v = touchOf(kWheelFinger)) {
                    v->position = at;
                    if (v->phase != TouchPhase::Began) v->phase = TouchPhase::Moved;
                } else {
                    touches_.push_back({kWheelFinger, at, TouchPhase::Began});
                }
                break;
            }
            case 5: {
                Touch* t = touchOf(e.finger);
                // A second down for a listed finger is ignored, as is a move or up for a finger
                // that is not listed.
                if (e.fingerKind == 0 && !t) touches_.push_back({e.finger, p, TouchPhase::Began});
                else if (t && e.fingerKind == 1) {
                    t->position = p;
                    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                } else if (t && e.fingerKind == 2) {
                    t->position = p;
                    t->phase = TouchPhase::Ended;
                }
                break;
            }
        }
    }
    queue_.clear();

    // Read after the queue is applied, so a key pressed this frame already moves the axis.
    const float raw = axisRaw("Horizontal");
    if (raw != 0) {
        if (horizontal_ * raw < 0) horizontal_ = 0;  // snap: the opposite direction starts from rest
        horizontal_ = std::clamp(horizontal_ + raw * kAxisSensitivity * dt, -1.0f, 1.0f);
    } else if (horizontal_ > 0) {
        // Clamping at zero stops the return from overshooting: 0.02 less a step of 0.06 gives 0,
        // not -0.04.
        horizontal_ = std::max(0.0f, horizontal_ - kAxisGravity * dt);
    } else if (horizontal_ < 0) {
        horizontal_ = std::min(0.0f, horizontal_ + kAxisGravity * dt);
    }
}

bool Input::key(const std::string& name) { return contains(keysHeld_, name); }

bool Input::keyDown(const std::string& name) { return contains(keysDown_, name); }

float Input::axisRaw(const std::string& axisName) {
    if (axisName != "Horizontal") return 0;
    const bool left = key("left") || key("a");
    const bool right = key("right") || key("d");
    // Opposite keys held together cancel to 0, which lets the smoothed axis fall back to rest.
    return static_cast<float>(right) - static_cast<float>(left);
}

float Input::axis(const std::string& axisName) {
    if (axisName != "Horizontal") return 0;
    return std::abs(horizontal_) < kAxisDeadZone ? 0 : horizontal_;
}

Vec2 Input::readPoint(const std::string& action) { return action == "MousePosition" ? pointerPos_ : Vec2{}; }

bool Input::readButton(const std::string& action) { return action == "Mouse" && pointerHeld_; }

void Input::reset() {
    pointerDown_ = pointerUp_ = pointerHeld_ = false;
    pointerPos_ = {};
    touches_.clear();
    queue_.clear();
    keysHeld_.clear();
    keysDown_.clear();
    horizontal_ = 0;
    wheelSpread_ = kWheelPinchStart;
    wheelScroll_ = 0;
}

}  // namespace plat
