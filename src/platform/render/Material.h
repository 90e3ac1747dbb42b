#pragma once
// How a sprite or a mesh is drawn: a shader name (all of them draw as "Sprites/Default", plain
// alpha blending), the main texture of a mesh, a tint, and an optional outline around the drawn
// box (the selection and hover highlight). Renderers share materials by pointer.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/FieldCodec.h"
#include "platform/core/Math.h"

namespace plat {

class Texture;

struct Material {
    std::string shader = "Sprites/Default";
    std::shared_ptr<Texture> mainTexture;
    Color color{1, 1, 1, 1};
    Color outlineColor{1, 1, 1, 0};
    float outlineWidth = 0;  // screen pixels; 0 draws no outline
};

// Scene files give a material as {"shader", "color", "outlineColor", "outlineWidth"}, each optional.
template <>
struct FieldCodec<std::shared_ptr<Material>> {
    static bool read(const nlohmann::json& j, std::shared_ptr<Material>& out, LoadContext& ctx, const std::string& path);
};

}  // namespace plat
