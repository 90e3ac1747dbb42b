#pragma once
// Punches a transparent hole, rimmed by a ring of `borderColor`, into the object's own copy of
// its sprite wherever a contact is hard enough.
#include <memory>

#include "platform/core/Script.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"

class SpriteDamage : public plat::Script {
public:
    int radiusOfImpact = 5;
    int redBorderWidth = 2;
    float forceRequired = 1;
    plat::Color borderColor{1, 0, 0, 1};

    void start() override;
    void onCollisionEnter(const plat::Collision& c) override;
    // Hole and ring centred on the world point, when `force` is above `forceRequired`.
    void ApplyDamage(plat::Vec2 worldPoint, float force);

    const std::shared_ptr<plat::Texture>& writtenTexture() const { return texture; }

private:
    // Whole-pixel texture point of a world point; outside the sprite it lies outside the rectangle.
    plat::Vec2 WorldToTexturePoint(plat::Vec2 worldPoint) const;

    plat::Ref<plat::SpriteRenderer> spriteRenderer;
    std::shared_ptr<plat::Texture> texture;
};
