#pragma once
// What the renderer makes of a component, set by each drawn class when it is made. With it the scene
// lists the components drawn in the world and counts the interface elements below each object, and
// the renderer finds an element's parts, without testing the type of every component of every
// object each frame.
#include <cstdint>

namespace plat {

enum class DrawKind : uint8_t {
    None,
    // Drawn in the world through the camera, by sorting order and then in scene order.
    Sprite,
    Trail,
    Line,
    Mesh,
    Particles,
    // The place of an interface element; the parts below are drawn with the element they sit on.
    Rect,
    Image,
    Button,
    Slider,
    Scrollbar,
    Text,
    Mask,
    // The mesh a Mesh renderer of the same object draws.
    MeshFilter,
};

constexpr bool isWorldKind(DrawKind kind) { return kind >= DrawKind::Sprite && kind <= DrawKind::Particles; }

}  // namespace plat
