#pragma once
// The drag tool: a cursor body chases the pointer; a press on a body holds it, at the point that
// was pressed, with the cursor's grab joint (a pull with a capped force) until release. While it holds a body, "Activate" is 1 so the weapon spawner stays quiet.
#include "platform/render/Camera.h"
#include "platform/core/Script.h"

class mouseMove : public plat::Script {
public:
    int speeds = 20;
    bool isDrag = false;
    plat::Ref<plat::SceneObject> cursorTarget;
    plat::Ref<plat::SceneObject> keepBlock;
    plat::Ref<plat::Camera> Camera;

    void Activate();
    void Disactivate();
    void Clear();

    // The object with a rigid body whose collider is under the pointer; null when there is none.
    plat::SceneObject* bodyUnderPointer() const;

    void start() override;
    void update() override;

private:
    plat::Vec2 pointerWorld() const;
};
