/*
 * Turns a collision into an edit of texture pixels. The relative speed of the bodies serves as the
 * force, the first contact point is taken from world space through local space to a pixel, and a
 * clipped square around that pixel is rewritten and then applied. The start method has to run
 * first, since it obtains the writable texture; while there is none, damage is ignored.
 */
#include "deform/SpriteDamage.h"

#include <algorithm>
#include <cmath>

#include "deform/SpriteCopy.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"

void SpriteDamage::start() {
    spriteRenderer = plat::Ref<plat::SpriteRenderer>(gameObject()->getComponent<plat::SpriteRenderer>());
    if (plat::SpriteRenderer* sr = spriteRenderer.get()) texture = swapInSpriteCopy(*sr);
}

void SpriteDamage::onCollisionEnter(const plat::Collision& c) {
    if (c.contactCount < 1) return;
    ApplyDamage(c.contacts[0].point, c.relativeVelocity.length());
}

plat::Vec2 SpriteDamage::WorldToTexturePoint(plat::Vec2 worldPoint) const {
    const plat::Vec2 local = transform().inverseTransformPoint(worldPoint);
    plat::SpriteRenderer* sr = spriteRenderer.get();
    const std::shared_ptr<plat::Sprite> sprite = sr ? sr->currentSprite() : nullptr;
    if (!sprite) return {};
    const plat::Vec2 min = sprite->boundsMin(), size = sprite->boundsSize();
    const plat::PixelRect r = sprite->rect();
    // The local point becomes a fraction of the bounds, is scaled to the rectangle and shifted by
    // its corner: with min.x = -0.5, size.x = 1, r.w = 64 and r.x = 32, local.x = 0.25 gives 0.75
    // * 64 + 32 = 80.
    return {std::floor((local.x - min.x) / size.x * static_cast<float>(r.w) + static_cast<float>(r.x)),
            std::floor((local.y - min.y) / size.y * static_cast<float>(r.h) + static_cast<float>(r.y))};
}

void SpriteDamage::ApplyDamage(plat::Vec2 worldPoint, float force) {
    // The comparison is negated so that a NaN force is refused too; a force equal to forceRequired
    // does nothing.
    if (!(force > forceRequired) || !texture) return;
    const plat::Vec2 centre = WorldToTexturePoint(worldPoint);
    // Far outside the picture the point may not fit an int; such a hit touches nothing anyway.
    const int cx = plat::toInt32(centre.x), cy = plat::toInt32(centre.y);
    const int reach = radiusOfImpact + redBorderWidth;
    const int w = texture->width(), h = texture->height();
    // The ranges are half open and clipped to the texture: with the default reach of 7, cx = 3 on
    // a 64 pixel width visits columns 0 to 9. Sums that wrap at the int limits leave x0 at or
    // above x1, so the loop is empty.
    const int x0 = std::clamp(plat::wrapSub(cx, reach), 0, w), x1 = std::clamp(plat::wrapAdd(cx, reach), 0, w);
    const int y0 = std::clamp(plat::wrapSub(cy, reach), 0, h), y1 = std::clamp(plat::wrapAdd(cy, reach), 0, h);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            plat::Color c = texture->getPixel(x, y);
            const float dx = static_cast<float>(x - cx), dy = static_cast<float>(y - cy);
            const float d = std::sqrt(dx * dx + dy * dy);
            // The ring skips pixels whose alpha is already 0, so a later hit beside an older hole
            // does not fill it with the border colour.
            if (d <= static_cast<float>(radiusOfImpact)) c.a = 0;
            else if (c.a != 0 && d <= static_cast<float>(radiusOfImpact + redBorderWidth)) c = borderColor;
            texture->setPixel(x, y, c);
        }
    texture->apply();
}

RAGROOM_TYPE(SpriteDamage) {
    t.field("radiusOfImpact", &SpriteDamage::radiusOfImpact);
    t.field("redBorderWidth", &SpriteDamage::redBorderWidth);
    t.field("forceRequired", &SpriteDamage::forceRequired);
    t.field("borderColor", &SpriteDamage::borderColor);
}
