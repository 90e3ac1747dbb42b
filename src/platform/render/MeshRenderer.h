#pragma once
// Draws the mesh of the object's MeshFilter with its material's main texture, through
// SDL_RenderGeometry. A mesh with no material or no texture is not drawn.
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace plat {

class MeshRenderer : public Component {
public:
    MeshRenderer() { setDrawKind(DrawKind::Mesh); }
    std::shared_ptr<Material> material;
    int sortingOrder = 0;
};

}  // namespace plat
