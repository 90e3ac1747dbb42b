#pragma once
// Holds the mesh an object shows; its MeshRenderer draws it.
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

namespace plat {

class MeshFilter : public Component {
public:
    MeshFilter() { setDrawKind(DrawKind::MeshFilter); }
    std::shared_ptr<Mesh> mesh;
};

}  // namespace plat
