/*
 * Answers an action's reads from Input's current pointer state, choosing by its binding; a read of
 * the other kind gives (0, 0) or false.
 */
#include "platform/input/InputAction.h"

#include "platform/input/Input.h"

namespace plat {

Vec2 InputAction::readValue() const {
    return binding_ == InputBinding::PointerPosition ? Input::pointerPosition() : Vec2{};
}

bool InputAction::wasPressedThisFrame() const { return binding_ == InputBinding::PointerPress && Input::pointerDown(); }

bool InputAction::wasReleasedThisFrame() const { return binding_ == InputBinding::PointerPress && Input::pointerUp(); }

bool InputAction::isPressed() const { return binding_ == InputBinding::PointerPress && Input::pointerHeld(); }

}  // namespace plat
