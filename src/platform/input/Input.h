#pragma once
// Pointer, touches, keys and the "Horizontal" axis. SDL events and replay events enter through the
// same `push` functions and are sampled once per frame, after the physics steps.
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace plat {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vec2 position;  // screen pixels, bottom-left origin
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // The pointer is mouse button 0 or the first touch.
    static bool pointerDown() { return pointerDown_; }  // went down this frame
    static bool pointerUp() { return pointerUp_; }      // went up this frame
    static bool pointerHeld() { return pointerHeld_; }
    static Vec2 pointerPosition() { return pointerPos_; }
    static const std::vector<Touch>& touches() { return touches_; }
    static int touchCount() { return static_cast<int>(touches_.size()); }

    static bool key(const std::string& name);
    static bool keyDown(const std::string& name);
    static float axisRaw(const std::string& axis);
    static float axis(const std::string& axis);

    // Named actions of the slingshot scenes: "MousePosition" (a point) and "Mouse" (a button).
    static Vec2 readPoint(const std::string& action);
    static bool readButton(const std::string& action);

    // Feeding. Positions are window pixels with the origin at the top-left (as SDL and replays give).
    static void pushPointer(bool down, float x, float y);
    static void pushPointerMove(float x, float y);
    static void pushFinger(int id, int kind, float x, float y);  // kind 0 down, 1 move, 2 up
    static void pushKey(const std::string& name, bool down);
    // The mouse's stand-in for a two-finger pinch: while the button is held, each wheel notch
    // (positive away from the player) spreads a second, virtual finger from the pointer by
    // kWheelPinchStep pixels, or brings it closer; it lifts with the button.
    static void pushWheel(float notches);
    static constexpr float kWheelPinchStep = 24;
    static constexpr float kWheelPinchStart = 160;
    static constexpr int kWheelFinger = 1000;
    // Wheel notches of this frame that came while the button was up (positive away from the
    // player): those scroll a list instead.
    static float wheelScroll() { return wheelScroll_; }
    // The second mouse button is held and read as a key of this name ("mouse1" in replays too).
    static constexpr const char* kMouseButton1 = "mouse1";
    // Applies what arrived since the last frame; `dt` drives the smoothed axis.
    static void sample(float dt);
    // Something covering the whole screen (an ad) took this frame's pointer: the scene sees none.
    static void consumePointer() {
        pointerDown_ = pointerUp_ = pointerHeld_ = false;
        wheelScroll_ = 0;
    }
    static void reset();

private:
    struct Event {
        int kind;  // 0 pointer down, 1 pointer up, 2 move, 3 key down, 4 key up, 5 finger, 6 wheel
        float x, y;
        int finger;
        int fingerKind;
        std::string key;
    };
    static Vec2 toScreen(float x, float y);

    static inline bool pointerDown_ = false, pointerUp_ = false, pointerHeld_ = false;
    static inline Vec2 pointerPos_{};
    static inline std::vector<Touch> touches_;
    static inline std::vector<Event> queue_;
    static inline std::vector<std::string> keysHeld_, keysDown_;
    static inline float horizontal_ = 0;
    static inline float wheelSpread_ = kWheelPinchStart;
    static inline float wheelScroll_ = 0;
};

}  // namespace plat
