#pragma once
// Draws a sprite image centred on its object, `size` world units large, tinted by `color`.
#include "platform/Component.h"
#include "platform/FieldCodec.h"
#include "platform/Math.h"

namespace plat {

class SpriteRenderer : public Component {
public:
    AssetPath sprite;
    Color color{1, 1, 1, 1};
    Vec2 size{1, 1};
    int sortingOrder = 0;
    bool flipX = false;
};

}  // namespace plat
