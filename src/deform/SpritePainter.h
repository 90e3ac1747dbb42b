#pragma once
// Stamps an opaque red 11 by 11 square into the object's own copy of its sprite at every contact
// point, however soft; puts the picture back as it was when the object goes.
#include <memory>
#include <vector>

#include "platform/core/Script.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"

class SpritePainter : public plat::Script {
public:
    void start() override;
    void onCollisionEnter(const plat::Collision& c) override;
    void onDestroy() override;

    const std::shared_ptr<plat::Texture>& writtenTexture() const { return texture; }

private:
    void PaintRed(plat::Vec2 worldPoint);

    plat::Ref<plat::SpriteRenderer> spriteRenderer;
    std::shared_ptr<plat::Texture> texture;
    std::vector<plat::Color> originalTextureColors;
};
