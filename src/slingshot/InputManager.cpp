/*
 * Copies the pointer's state into statics once per frame, so other scripts need no reference to
 * this object. The actions are looked up in awake, and update refreshes the fields from them.
 */
#include "slingshot/InputManager.h"

#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"

plat::Vec3 InputManager::PointerWorldPoint() {
    const plat::Camera* cam = plat::Camera::main();
    // Without a main camera the screen coordinates come back unchanged, with z 0.
    return cam ? cam->screenToWorld({MousePosition.x, MousePosition.y, 0}) : plat::Vec3{MousePosition.x, MousePosition.y, 0};
}

void InputManager::awake() {
    // The statics outlive the scene; a new level starts from a released pointer, not the last
    // press of the previous one.
    MousePosition = {};
    WasLeftMouseButtonPressed = WasLeftMouseButtonRealesed = IsLeftMousePressed = false;
    _playerInput = plat::Ref<plat::PlayerInput>(gameObject()->getComponent<plat::PlayerInput>());
    if (const plat::PlayerInput* input = _playerInput.get()) {
        // An action that is not found stays empty, and update then leaves its fields at the values
        // reset above.
        if (const plat::InputAction* a = input->findAction("MousePosition")) _mousePositionAction = *a;
        if (const plat::InputAction* a = input->findAction("Mouse")) _mouseAction = *a;
    }
}

void InputManager::update() {
    if (_mousePositionAction) MousePosition = _mousePositionAction->readValue();
    if (_mouseAction) {
        WasLeftMouseButtonPressed = _mouseAction->wasPressedThisFrame();
        WasLeftMouseButtonRealesed = _mouseAction->wasReleasedThisFrame();
        IsLeftMousePressed = _mouseAction->isPressed();
    }
}

RAGROOM_TYPE(InputManager) {}
