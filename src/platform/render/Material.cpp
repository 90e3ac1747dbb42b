/*
 * Reads a material from scene JSON, strictly: an unknown key, a value that cannot be read or a
 * negative outline width fails the whole read.
 */
#include "platform/render/Material.h"

#include <nlohmann/json.hpp>

namespace plat {

bool FieldCodec<std::shared_ptr<Material>>::read(const nlohmann::json& j, std::shared_ptr<Material>& out, LoadContext& ctx,
                                                const std::string& path) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    if (!j.is_object()) return ctx.fail(path, "expected a material object, got " + LoadContext::describe(j));
    // Filled apart from `out`, so a failed read leaves the caller's material untouched, and keys
    // that are absent keep the defaults of Material.
    auto m = std::make_shared<Material>();
    for (const auto& [key, value] : j.items()) {
        const std::string at = path + "/" + key;
        bool ok = true;
        if (key == "shader") ok = FieldCodec<std::string>::read(value, m->shader, ctx, at);
        else if (key == "color") ok = FieldCodec<Color>::read(value, m->color, ctx, at);
        else if (key == "outlineColor") ok = FieldCodec<Color>::read(value, m->outlineColor, ctx, at);
        else if (key == "outlineWidth") {
            ok = FieldCodec<float>::read(value, m->outlineWidth, ctx, at);
            if (ok && m->outlineWidth < 0) return ctx.fail(at, "an outline width cannot be negative");
        } else {
            // `mainTexture` ends up here too, as a scene file cannot set it.
            return ctx.fail(at, "unknown material field");
        }
        if (!ok) return false;
    }
    out = std::move(m);
    return true;
}

}  // namespace plat
