#pragma once
// Draws a sprite image centred on its object, `size` world units large, tinted by `color`.
#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Math.h"

namespace plat {

class SpriteRenderer : public Component {
public:
    AssetPath sprite;
    Color color{1, 1, 1, 1};
    Vec2 size{1, 1};
    int sortingOrder = 0;
    bool flipX = false;
    // Degrees the art is drawn turned on its object, for art drawn at another angle than the
    // object's own axes (a blade that must point ahead whichever way its object is turned).
    float angle = 0;
};

}  // namespace plat
