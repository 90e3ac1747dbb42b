#pragma once
// Routes the pointer to the interface and to objects: a press and release on the same button
// clicks it, and objects with colliders under the pointer hear "on press" and "on release".
// Scripts still see every press through Input, whatever the interface did with it.
#include <string>

#include "platform/Ref.h"

namespace plat {

class Scene;
class SceneObject;
class UiButton;

class UiEvents {
public:
    static void process(Scene& scene);
    // The topmost active button under a screen point, or null.
    static UiButton* buttonAt(Scene& scene, float x, float y);
    // Clicks the button of the object with this name (replays and tests); false when none.
    static bool clickByName(Scene& scene, const std::string& objectName);
    static void reset();

private:
    static inline Ref<UiButton> pressedButton_;
    static inline Ref<SceneObject> pressedObject_;
};

}  // namespace plat
