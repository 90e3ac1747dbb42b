#pragma once
// A named input action of a `PlayerInput`: a binding to the pointer, read as a value (its screen
// position) or as a button (its press). The pointer is the mouse button 0 or the first touch, so one
// binding serves mouse and touch alike.
#include <string>

#include "platform/core/Math.h"

namespace plat {

enum class InputBinding { PointerPosition, PointerPress };

class InputAction {
public:
    InputAction() = default;
    InputAction(std::string name, InputBinding binding) : name_(std::move(name)), binding_(binding) {}

    const std::string& name() const { return name_; }
    InputBinding binding() const { return binding_; }

    // The 2D value: screen pixels, bottom-left origin, for a position binding; (0, 0) otherwise.
    Vec2 readValue() const;
    // Button reads; a position binding is never pressed.
    bool wasPressedThisFrame() const;
    bool wasReleasedThisFrame() const;
    bool isPressed() const;

private:
    std::string name_;
    InputBinding binding_ = InputBinding::PointerPress;
};

}  // namespace plat
