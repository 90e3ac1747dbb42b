/*
 * Gives one renderer pixels of its own to write into, and leaves that renderer as it was when no
 * copy can be made.
 */
#include "deform/SpriteCopy.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"

std::shared_ptr<plat::Texture> swapInSpriteCopy(plat::SpriteRenderer& renderer) {
    const std::shared_ptr<plat::Sprite> old = renderer.currentSprite();
    // A missing sprite and a refused copy both end as null here, so the single test below covers
    // the two cases.
    std::shared_ptr<plat::Texture> copy = old ? old->texture()->copy() : nullptr;
    if (!copy) {
        plat::Log::warnf("{}: the sprite's texture is not readable; it cannot be written", renderer.gameObject()->path());
        return nullptr;
    }
    renderer.setSprite(plat::Sprite::create(copy, old->rect(), {0.5f, 0.5f}, old->pixelsPerUnit()));
    return copy;
}
