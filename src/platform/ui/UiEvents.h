#pragma once
// Routes the pointer to the interface and to objects: a press and release on the same button
// clicks it, and objects with colliders under the pointer hear "on press" and "on release", as
// do the scripts of the topmost interface element under it.
// Scripts still see every press through Input, whatever the interface did with it. A press on a
// scroll bar or inside its viewport drags the list; once the finger has moved, the button it went
// down on is not clicked. The mouse wheel over a list scrolls it. A press on an interactable slider
// sets and drags its value.
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace plat {

class Scene;
class SceneObject;
class UiButton;
class UiScrollbar;
class UiSlider;

class UiEvents {
public:
    static void process(Scene& scene);
    // The topmost active button under a screen point, or null.
    static UiButton* buttonAt(Scene& scene, float x, float y);
    // The button of the first object with this name, shown or not; null when none.
    static UiButton* buttonNamed(Scene& scene, const std::string& objectName);
    // Where a player presses this button: its centre, in window pixels with the origin at the
    // top-left (as SDL and replays give them).
    static Vec2 pressPoint(const UiButton& button);
    // Clicks the button of the object with this name, skipping the pointer (unit tests of what a
    // button calls); false when none is shown. Replays and scenarios press at `pressPoint` instead.
    static bool clickByName(Scene& scene, const std::string& objectName);
    static void reset();

    // Finger travel (screen px) after which a press inside a list is a drag, not a click.
    static constexpr float kDragSlop = 12;
    // How far one wheel notch moves a list, in canvas pixels.
    static constexpr float kWheelStep = 80;

private:
    static void dragScrollbar(Scene& scene, Vec2 p);
    static void dragSlider(Scene& scene, Vec2 p);
    static void scrollByWheel(Scene& scene, Vec2 p);

    static inline Ref<UiButton> pressedButton_;
    static inline Ref<SceneObject> pressedObject_;
    static inline Ref<SceneObject> pressedElement_;  // an interface element's scripts hear press and release
    static inline Ref<UiScrollbar> dragged_;
    static inline Ref<UiSlider> slider_;
    static inline Vec2 dragStart_;
    static inline float dragStartValue_ = 0;
    static inline bool dragOnTrack_ = false;
    static inline bool dragMoved_ = false;
};

}  // namespace plat
