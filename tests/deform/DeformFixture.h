#pragma once
// Small scenes for the deforming scripts: an object whose sprite is a plain texture made in code.
#include <memory>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "support/SceneHarness.h"

// A W x H opaque white texture shown one world unit per `ppu` pixels, pivot at the centre.
inline std::shared_ptr<plat::Texture> whiteTexture(int w, int h) {
    auto t = std::make_shared<plat::Texture>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->setPixel(x, y, {1, 1, 1, 1});
    return t;
}

inline void showTexture(SceneHarness& h, const std::string& path, std::shared_ptr<plat::Texture> tex, float ppu) {
    auto* sr = h.get<plat::SpriteRenderer>(path);
    sr->setSprite(plat::Sprite::create(tex, {0, 0, tex->width(), tex->height()}, {0.5f, 0.5f}, ppu));
}
