#pragma once
// Reading script fields from scene files. Every value is checked where it enters: a wrong type, a
// non-finite number, an integer outside 32 bits or a reference to nothing is refused with the JSON
// path of the value, and the scene is not loaded.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace plat {

class Component;
class Scene;
class SceneObject;

// A file under the assets folder (a sprite, a sound); checked to exist when the scene loads.
struct AssetPath {
    std::string path;
    bool empty() const { return path.empty(); }
};

class LoadContext {
public:
    std::string file;
    Scene* scene = nullptr;
    SceneObject* templateRoot = nullptr;  // set while building a template: paths are relative to it
    std::vector<std::function<bool()>> fixups;
    std::string error;

    bool fail(const std::string& jsonPath, const std::string& what);
    // Resolves an object path: from the scene roots, or from the template root ("." is the root).
    SceneObject* resolve(const std::string& path) const;
    bool loadTemplate(const std::string& path, Template& out, const std::string& jsonPath);
    bool checkAsset(const std::string& path, const std::string& jsonPath);
    static std::string describe(const nlohmann::json& j);
};

template <typename T, typename Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<int32_t> {
    static bool read(const nlohmann::json& j, int32_t& out, LoadContext& ctx, const std::string& path) {
        if (!j.is_number_integer()) return ctx.fail(path, "expected an integer, got " + LoadContext::describe(j));
        const int64_t v = j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)
                              ? INT64_MAX
                              : j.get<int64_t>();
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
            return ctx.fail(path, "integer out of range");
        out = static_cast<int32_t>(v);
        return true;
    }
};

template <>
struct FieldCodec<float> {
    static bool read(const nlohmann::json& j, float& out, LoadContext& ctx, const std::string& path) {
        if (!j.is_number()) return ctx.fail(path, "expected a number, got " + LoadContext::describe(j));
        const double v = j.get<double>();
        if (!std::isfinite(v) || std::abs(v) > std::numeric_limits<float>::max())
            return ctx.fail(path, "number out of range");
        out = static_cast<float>(v);
        return true;
    }
};

template <>
struct FieldCodec<bool> {
    static bool read(const nlohmann::json& j, bool& out, LoadContext& ctx, const std::string& path) {
        if (!j.is_boolean()) return ctx.fail(path, "expected true or false, got " + LoadContext::describe(j));
        out = j.get<bool>();
        return true;
    }
};

template <>
struct FieldCodec<std::string> {
    static bool read(const nlohmann::json& j, std::string& out, LoadContext& ctx, const std::string& path) {
        if (!j.is_string()) return ctx.fail(path, "expected a string, got " + LoadContext::describe(j));
        out = j.get<std::string>();
        return true;
    }
};

template <>
struct FieldCodec<Vec2> {
    static bool read(const nlohmann::json& j, Vec2& out, LoadContext& ctx, const std::string& path) {
        if (!j.is_array() || j.size() != 2) return ctx.fail(path, "expected [x, y]");
        return FieldCodec<float>::read(j[0], out.x, ctx, path + "/0") && FieldCodec<float>::read(j[1], out.y, ctx, path + "/1");
    }
};

template <>
struct FieldCodec<Vec3> {
    static bool read(const nlohmann::json& j, Vec3& out, LoadContext& ctx, const std::string& path) {
        if (!j.is_array() || (j.size() != 2 && j.size() != 3)) return ctx.fail(path, "expected [x, y] or [x, y, z]");
        out.z = 0;
        return FieldCodec<float>::read(j[0], out.x, ctx, path + "/0") && FieldCodec<float>::read(j[1], out.y, ctx, path + "/1") &&
               (j.size() == 2 || FieldCodec<float>::read(j[2], out.z, ctx, path + "/2"));
    }
};

template <>
struct FieldCodec<Color> {
    static bool read(const nlohmann::json& j, Color& out, LoadContext& ctx, const std::string& path);
};

template <>
struct FieldCodec<AssetPath> {
    static bool read(const nlohmann::json& j, AssetPath& out, LoadContext& ctx, const std::string& path) {
        if (j.is_null()) {
            out.path.clear();
            return true;
        }
        if (!j.is_string()) return ctx.fail(path, "expected an asset path, got " + LoadContext::describe(j));
        out.path = j.get<std::string>();
        return ctx.checkAsset(out.path, path);
    }
};

template <>
struct FieldCodec<Template> {
    static bool read(const nlohmann::json& j, Template& out, LoadContext& ctx, const std::string& path) {
        if (j.is_null()) {
            out = {};
            return true;
        }
        if (!j.is_string()) return ctx.fail(path, "expected a template path, got " + LoadContext::describe(j));
        return ctx.loadTemplate(j.get<std::string>(), out, path);
    }
};

template <typename T>
T* componentOn(SceneObject* o);

template <>
struct FieldCodec<Ref<SceneObject>> {
    static bool read(const nlohmann::json& j, Ref<SceneObject>& out, LoadContext& ctx, const std::string& path) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        if (!j.is_string()) return ctx.fail(path, "expected an object path, got " + LoadContext::describe(j));
        const std::string target = j.get<std::string>();
        ctx.fixups.push_back([&out, &ctx, target, path] {
            SceneObject* o = ctx.resolve(target);
            if (!o) return ctx.fail(path, "no object at \"" + target + "\"");
            out = Ref<SceneObject>(o);
            return true;
        });
        return true;
    }
};

// A reference to a component: the path of its object; the component is the first of the type there.
template <typename T>
struct FieldCodec<Ref<T>, std::enable_if_t<!std::is_same_v<T, SceneObject>>> {
    static bool read(const nlohmann::json& j, Ref<T>& out, LoadContext& ctx, const std::string& path) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        if (!j.is_string()) return ctx.fail(path, "expected an object path, got " + LoadContext::describe(j));
        const std::string target = j.get<std::string>();
        ctx.fixups.push_back([&out, &ctx, target, path] {
            SceneObject* o = ctx.resolve(target);
            if (!o) return ctx.fail(path, "no object at \"" + target + "\"");
            T* c = componentOn<T>(o);
            if (!c) return ctx.fail(path, "object \"" + target + "\" has no component of the expected type");
            out = Ref<T>(c);
            return true;
        });
        return true;
    }
};

template <typename T>
struct FieldCodec<std::vector<T>> {
    static bool read(const nlohmann::json& j, std::vector<T>& out, LoadContext& ctx, const std::string& path) {
        if (!j.is_array()) return ctx.fail(path, "expected an array, got " + LoadContext::describe(j));
        out.clear();
        out.resize(j.size());  // fixups keep pointers into it: sized once, never grown afterwards
        for (size_t i = 0; i < j.size(); ++i)
            if (!FieldCodec<T>::read(j[i], out[i], ctx, path + "/" + std::to_string(i))) return false;
        return true;
    }
};

// Enumerations are written as their names.
template <typename E>
struct EnumNames;

template <typename E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool read(const nlohmann::json& j, E& out, LoadContext& ctx, const std::string& path) {
        if (!j.is_string()) return ctx.fail(path, "expected a name, got " + LoadContext::describe(j));
        const std::string name = j.get<std::string>();
        for (const auto& [value, text] : EnumNames<E>::list())
            if (name == text) {
                out = value;
                return true;
            }
        return ctx.fail(path, "unknown value \"" + name + "\"");
    }
};

}  // namespace plat

#include "platform/core/SceneObject.h"

namespace plat {
template <typename T>
T* componentOn(SceneObject* o) {
    return o->getComponent<T>();
}
}  // namespace plat
