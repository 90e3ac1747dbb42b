#pragma once
// Reading script fields from scene files. Every value is checked where it enters: a wrong type, a
// non-finite number, an integer outside 32 bits, a number outside its field's range or a reference
// to nothing is refused with the JSON path of the value, and the scene is not loaded. Only the JSON
// library's forward declarations are needed here; what reads JSON values is in FieldCodec.cpp.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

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

    // What the loader that shows or plays the file found for it last: its entry for the path, and
    // the number that tells the loader the entry is one of its own (0: none yet). A path drawn every
    // frame is looked up once; the loader compares the path with its entry's, so a path changed in
    // place is looked up again, and a copy of the whole keeps a handle that still fits.
    mutable const void* found = nullptr;
    mutable uint32_t foundBy = 0;
};

// A reference a fixup resolved while a spawn template's pattern was built: which field of which
// component now names which object (and component of it), and how to write such a field.
struct RefNote {
    const Component* owner;
    const void* field;
    SceneObject* object;
    Component* component;  // null for a reference to the object itself
    void (*bind)(void* field, SceneObject* object, Component* component);
};

class LoadContext {
public:
    std::string file;
    Scene* scene = nullptr;
    SceneObject* templateRoot = nullptr;  // set while building a template: paths are relative to it
    std::vector<std::function<bool()>> fixups;
    std::string error;
    // Set while a pattern is built: the component whose fields are read, and the notes of every
    // reference resolved. A fixup that leaves no note makes the pattern unfit for reuse.
    Component* building = nullptr;
    std::vector<RefNote>* refNotes = nullptr;
    bool reusable = true;
    void noteRef(const Component* owner, const void* field, SceneObject* object, Component* component,
                 void (*bind)(void*, SceneObject*, Component*)) {
        if (refNotes) refNotes->push_back({owner, field, object, component, bind});
    }

    bool fail(const std::string& jsonPath, const std::string& what);
    // Resolves an object path: from the scene roots, or from the template root ("." is the root).
    SceneObject* resolve(const std::string& path) const;
    bool loadTemplate(const std::string& path, Template& out, const std::string& jsonPath);
    bool checkAsset(const std::string& path, const std::string& jsonPath);
    static std::string describe(const nlohmann::json& j);
};

template <typename T, typename Enable = void>
struct FieldCodec;

// The codecs of plain values live in FieldCodec.cpp, next to the JSON library, so a header that
// declares fields needs only its forward declarations.
template <>
struct FieldCodec<int32_t> {
    static bool read(const nlohmann::json& j, int32_t& out, LoadContext& ctx, const std::string& path);
};

template <>
struct FieldCodec<float> {
    static bool read(const nlohmann::json& j, float& out, LoadContext& ctx, const std::string& path);
};

template <>
struct FieldCodec<bool> {
    static bool read(const nlohmann::json& j, bool& out, LoadContext& ctx, const std::string& path);
};

template <>
struct FieldCodec<std::string> {
    static bool read(const nlohmann::json& j, std::string& out, LoadContext& ctx, const std::string& path);
};

template <>
struct FieldCodec<Vec2> {
    static bool read(const nlohmann::json& j, Vec2& out, LoadContext& ctx, const std::string& path);
};

template <>
struct FieldCodec<Vec3> {
    static bool read(const nlohmann::json& j, Vec3& out, LoadContext& ctx, const std::string& path);
};

template <>
struct FieldCodec<Color> {
    static bool read(const nlohmann::json& j, Color& out, LoadContext& ctx, const std::string& path);
};

template <>
struct FieldCodec<AssetPath> {
    static bool read(const nlohmann::json& j, AssetPath& out, LoadContext& ctx, const std::string& path);
};

template <>
struct FieldCodec<Template> {
    static bool read(const nlohmann::json& j, Template& out, LoadContext& ctx, const std::string& path);
};

// The pieces the templates below are made of, also in FieldCodec.cpp.
namespace fieldjson {
// An object path, or nothing for null; false (with the message) for anything else.
bool readObjectPath(const nlohmann::json& j, std::string& out, bool& isNull, LoadContext& ctx, const std::string& path);
// An array: `resize` learns its length first, then `element` reads each item at its JSON path.
bool readArray(const nlohmann::json& j, LoadContext& ctx, const std::string& path, const std::function<void(size_t)>& resize,
               const std::function<bool(const nlohmann::json&, size_t, const std::string&)>& element);
// The name of an enumeration value.
bool readName(const nlohmann::json& j, std::string& out, LoadContext& ctx, const std::string& path);
}  // namespace fieldjson

// The values a number field may take; a scene value outside them is refused where it enters, with
// its file and JSON path, before the renderer or a script turns it into a size or a count.
struct FieldRange {
    double min, max;
    bool check(double v, LoadContext& ctx, const std::string& path) const;
};

template <typename T>
struct RangeCheck {
    static bool check(const T& v, const FieldRange& r, LoadContext& ctx, const std::string& path) {
        return r.check(static_cast<double>(v), ctx, path);
    }
};

template <>
struct RangeCheck<Vec2> {
    static bool check(const Vec2& v, const FieldRange& r, LoadContext& ctx, const std::string& path) {
        return r.check(v.x, ctx, path + "/0") && r.check(v.y, ctx, path + "/1");
    }
};

template <typename T>
T* componentOn(SceneObject* o);

template <>
struct FieldCodec<Ref<SceneObject>> {
    static bool read(const nlohmann::json& j, Ref<SceneObject>& out, LoadContext& ctx, const std::string& path) {
        std::string target;
        bool isNull = false;
        if (!fieldjson::readObjectPath(j, target, isNull, ctx, path)) return false;
        out.reset();
        if (isNull) return true;
        ctx.fixups.push_back([&out, &ctx, target, path, owner = ctx.building] {
            SceneObject* o = ctx.resolve(target);
            if (!o) return ctx.fail(path, "no object at \"" + target + "\"");
            out = Ref<SceneObject>(o);
            ctx.noteRef(owner, &out, o, nullptr, [](void* field, SceneObject* object, Component*) {
                *static_cast<Ref<SceneObject>*>(field) = Ref<SceneObject>(object);
            });
            return true;
        });
        return true;
    }
};

// A reference to a component: the path of its object; the component is the first of the type there.
template <typename T>
struct FieldCodec<Ref<T>, std::enable_if_t<!std::is_same_v<T, SceneObject>>> {
    static bool read(const nlohmann::json& j, Ref<T>& out, LoadContext& ctx, const std::string& path) {
        std::string target;
        bool isNull = false;
        if (!fieldjson::readObjectPath(j, target, isNull, ctx, path)) return false;
        out.reset();
        if (isNull) return true;
        ctx.fixups.push_back([&out, &ctx, target, path, owner = ctx.building] {
            SceneObject* o = ctx.resolve(target);
            if (!o) return ctx.fail(path, "no object at \"" + target + "\"");
            T* c = componentOn<T>(o);
            if (!c) return ctx.fail(path, "object \"" + target + "\" has no component of the expected type");
            out = Ref<T>(c);
            ctx.noteRef(owner, &out, o, c, [](void* field, SceneObject*, Component* component) {
                *static_cast<Ref<T>*>(field) = Ref<T>(dynamic_cast<T*>(component));
            });
            return true;
        });
        return true;
    }
};

template <typename T>
struct FieldCodec<std::vector<T>> {
    static bool read(const nlohmann::json& j, std::vector<T>& out, LoadContext& ctx, const std::string& path) {
        // Fixups keep pointers into the vector: sized once, never grown afterwards.
        return fieldjson::readArray(
            j, ctx, path,
            [&out](size_t n) {
                out.clear();
                out.resize(n);
            },
            [&out, &ctx](const nlohmann::json& item, size_t i, const std::string& itemPath) {
                return FieldCodec<T>::read(item, out[i], ctx, itemPath);
            });
    }
};

// Enumerations are written as their names.
template <typename E>
struct EnumNames;

template <typename E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool read(const nlohmann::json& j, E& out, LoadContext& ctx, const std::string& path) {
        std::string name;
        if (!fieldjson::readName(j, name, ctx, path)) return false;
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
