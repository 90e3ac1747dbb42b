/*
 * Chooses the sprite to show, a script's own before one built from the image file, and rebuilds
 * the latter only when its inputs change.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/Texture.h"

namespace plat {

std::shared_ptr<Sprite> SpriteRenderer::currentSprite() {
    if (shown_) return shown_;
    if (sprite.empty()) return nullptr;
    FromFile& made = fromFile_;
    if (made.sprite && made.path == sprite.path && made.readable == readable && made.width == size.x) return made.sprite;
    made.path = sprite.path;
    made.readable = readable;
    made.width = size.x;
    // Cleared before loading, so after a failure the next call tries the file again.
    made.sprite.reset();
    auto tex = Texture::shared(sprite.path, readable);
    if (!tex || !(size.x > 0)) return nullptr;
    // A 256-pixel-wide image with size.x 2 gets 128 pixels per unit.
    made.sprite = Sprite::create(tex, {0, 0, tex->width(), tex->height()}, {0.5f, 0.5f},
                                 static_cast<float>(tex->width()) / size.x);
    return made.sprite;
}

}  // namespace plat
