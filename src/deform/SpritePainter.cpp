/*
 * Paints a fixed red square for each contact of a collision, applying the texture after each
 * square. The start method takes the writable copy first and a snapshot of its pixels second, and
 * onDestroy writes that snapshot back. If the copy fails the texture stays null, and painting and
 * restoring both do nothing.
 */
#include "deform/SpritePainter.h"

#include <algorithm>
#include <cmath>

#include "deform/SpriteCopy.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"

void SpritePainter::start() {
    spriteRenderer = plat::Ref<plat::SpriteRenderer>(gameObject()->getComponent<plat::SpriteRenderer>());
    if (plat::SpriteRenderer* sr = spriteRenderer.get()) texture = swapInSpriteCopy(*sr);
    // The snapshot has to be taken before the first square is painted, because it is the only
    // record of the clean pixels.
    if (texture) originalTextureColors = texture->getPixels();
}

void SpritePainter::onCollisionEnter(const plat::Collision& c) {
    for (int i = 0; i < c.contactCount; ++i) PaintRed(c.contacts[static_cast<size_t>(i)].point);
}

void SpritePainter::PaintRed(plat::Vec2 worldPoint) {
    plat::SpriteRenderer* sr = spriteRenderer.get();
    const std::shared_ptr<plat::Sprite> sprite = sr ? sr->currentSprite() : nullptr;
    if (!texture || !sprite) return;
    const plat::Vec2 local = transform().inverseTransformPoint(worldPoint);
    const plat::Vec2 min = sprite->boundsMin(), size = sprite->boundsSize();
    const plat::PixelRect r = sprite->rect();
    // The rectangle's offset inside the texture is not added: right only for a sprite at the corner.
    const int px = plat::toInt32(std::floor(static_cast<float>(r.w) * (local.x - min.x) / size.x));
    const int py = plat::toInt32(std::floor(static_cast<float>(r.h) * (local.y - min.y) / size.y));
    const int w = texture->width(), h = texture->height();
    // Coordinates beyond an edge are clamped, not skipped, so several writes can land on the same
    // border pixel: px = 2 covers columns -3 to 7, which become 0 to 7. A contact outside the
    // picture therefore still marks its border.
    for (int i = -5; i <= 5; ++i)
        for (int j = -5; j <= 5; ++j)
            texture->setPixel(std::clamp(plat::wrapAdd(px, i), 0, w - 1), std::clamp(plat::wrapAdd(py, j), 0, h - 1),
                              {1, 0, 0, 1});
    texture->apply();
}

void SpritePainter::onDestroy() {
    // The pixels are written inside the condition, and apply follows only when setPixels reports
    // success.
    if (!texture || !texture->setPixels(originalTextureColors)) return;
    texture->apply();
}

RAGROOM_TYPE(SpritePainter) {}
