#pragma once
// Gives each splat a random look: one of the pictures, a random alpha, size and turn. The size
// range is shared by every splat and set by the last blood burst.
#include <vector>

#include "platform/core/FieldCodec.h"
#include "platform/core/Script.h"
#include "platform/render/SpriteRenderer.h"

class SplatCreat : public plat::Script {
public:
    static inline float heightMin = 0;
    static inline float heightMax = 0;
    std::vector<plat::AssetPath> m_SplatSprite;

    void start() override;

private:
    plat::Ref<plat::SpriteRenderer> m_SpriteRend;
};
