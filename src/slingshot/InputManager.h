#pragma once
// Turns the input actions "MousePosition" and "Mouse" of its object's `PlayerInput` into static
// pointer fields that the slingshot scripts read each frame.
#include <optional>

#include "platform/core/Math.h"
#include "platform/core/Script.h"
#include "platform/input/InputAction.h"
#include "platform/input/PlayerInput.h"

class InputManager : public plat::Script {
  public:
    static inline plat::Ref<plat::PlayerInput> _playerInput;
    static inline plat::Vec2 MousePosition{};
    static inline bool WasLeftMouseButtonPressed = false;
    static inline bool WasLeftMouseButtonRealesed = false;
    static inline bool IsLeftMousePressed = false;

    // The pointer in the world: `MousePosition` at depth 0 through the main camera, so its z is the
    // camera's own z.
    static plat::Vec3 PointerWorldPoint();

    void awake() override;
    void update() override;

  private:
    std::optional<plat::InputAction> _mousePositionAction;
    std::optional<plat::InputAction> _mouseAction;
};
