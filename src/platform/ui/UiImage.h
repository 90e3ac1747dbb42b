#pragma once
// A picture or a plain coloured panel of the interface.
#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Math.h"

namespace plat {

class UiImage : public Component {
public:
    UiImage() { setDrawKind(DrawKind::Image); }
    AssetPath sprite;  // empty: a plain panel of `color`
    Color color{1, 1, 1, 1};
    float cornerRadius = 0;  // rounded plain panels, in pixels
};

}  // namespace plat
