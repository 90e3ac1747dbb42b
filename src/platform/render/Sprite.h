#pragma once
// A picture cut from a texture: a rectangle of its pixels, a pivot (the point that sits on the
// object's position, 0..1 of the rectangle) and how many pixels make one world unit.
#include <memory>

#include "platform/core/Math.h"

namespace plat {

class Texture;

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;  // from the texture's bottom-left corner
};

class Sprite {
public:
    // Null when the texture is missing, the rectangle is empty or leaves the texture, or the
    // pixels per unit are not a positive number.
    static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture, PixelRect rect, Vec2 pivot,
                                          float pixelsPerUnit);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    PixelRect rect() const { return rect_; }
    Vec2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // The sprite's box in its object's local space (world units): lower-left corner and size.
    Vec2 boundsMin() const;
    Vec2 boundsSize() const;

private:
    std::shared_ptr<Texture> texture_;
    PixelRect rect_;
    Vec2 pivot_;
    float pixelsPerUnit_ = 100;
};

}  // namespace plat
