#include "platform/render/SpriteRenderer.h"

#include "platform/render/Texture.h"

namespace plat {

std::shared_ptr<Sprite> SpriteRenderer::currentSprite() {
    if (shown_) return shown_;
    if (sprite.empty()) return nullptr;
    if (fromFile_ && fromFilePath_ == sprite.path) return fromFile_;
    fromFilePath_ = sprite.path;
    fromFile_.reset();
    auto tex = Texture::shared(sprite.path, readable);
    if (!tex || !(size.x > 0)) return nullptr;
    fromFile_ = Sprite::create(tex, {0, 0, tex->width(), tex->height()}, {0.5f, 0.5f},
                               static_cast<float>(tex->width()) / size.x);
    return fromFile_;
}

}  // namespace plat
