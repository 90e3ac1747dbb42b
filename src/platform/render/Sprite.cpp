/*
 * Checks a cut-out of a texture once, in create, so that the size and corner worked out from it
 * later rest on a positive, finite number of pixels per unit.
 */
#include "platform/render/Sprite.h"

#include <cmath>

#include "platform/render/Texture.h"

namespace plat {

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture> texture, PixelRect rect, Vec2 pivot, float pixelsPerUnit) {
    if (!texture || rect.w <= 0 || rect.h <= 0 || rect.x < 0 || rect.y < 0 || rect.x + rect.w > texture->width() ||
        rect.y + rect.h > texture->height() || !std::isfinite(pixelsPerUnit) || !(pixelsPerUnit > 0) ||
        !std::isfinite(pivot.x) || !std::isfinite(pivot.y))
        return nullptr;
    auto s = std::make_shared<Sprite>();
    s->texture_ = std::move(texture);
    s->rect_ = rect;
    s->pivot_ = pivot;
    s->pixelsPerUnit_ = pixelsPerUnit;
    return s;
}

Vec2 Sprite::boundsSize() const {
    return {static_cast<float>(rect_.w) / pixelsPerUnit_, static_cast<float>(rect_.h) / pixelsPerUnit_};
}

Vec2 Sprite::boundsMin() const {
    const Vec2 size = boundsSize();
    // A 200x100 rectangle at 100 pixels per unit measures 2 x 1 units; with pivot (0.5, 1) its
    // lower-left corner is (-1, -1).
    return {-pivot_.x * size.x, -pivot_.y * size.y};
}

}  // namespace plat
