/*
 * Turns JSON values into typed script fields, one codec per type. A read tests the JSON kind
 * before calling `get`, which throws on a mismatch, so bad input ends in `ctx.fail` with its path
 * instead of an exception. Vectors and colour arrays pass their items through the float codec,
 * adding the index to the path. Assets and templates are handed on to the LoadContext, while
 * object references yield just their path here, which the header's codecs resolve later in fixups.
 */
#include "platform/core/FieldCodec.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace plat {

using nlohmann::json;

bool FieldCodec<int32_t>::read(const json& j, int32_t& out, LoadContext& ctx, const std::string& path) {
    // A number written with a fraction or exponent, such as 3.0, is a float to the JSON library
    // and is refused here.
    if (!j.is_number_integer()) return ctx.fail(path, "expected an integer, got " + LoadContext::describe(j));
    // Unsigned values above INT64_MAX are clamped first: 18446744073709551615 would otherwise
    // convert to -1 and pass the range test below.
    const int64_t v =
        j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : j.get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return ctx.fail(path, "integer out of range");
    out = static_cast<int32_t>(v);
    return true;
}

bool FieldCodec<float>::read(const json& j, float& out, LoadContext& ctx, const std::string& path) {
    if (!j.is_number()) return ctx.fail(path, "expected a number, got " + LoadContext::describe(j));
    const double v = j.get<double>();
    // Tested as a double, since 1e39 is finite there but has no float value, and narrowing it
    // would be undefined.
    if (!std::isfinite(v) || std::abs(v) > std::numeric_limits<float>::max()) return ctx.fail(path, "number out of range");
    out = static_cast<float>(v);
    return true;
}

bool FieldCodec<bool>::read(const json& j, bool& out, LoadContext& ctx, const std::string& path) {
    if (!j.is_boolean()) return ctx.fail(path, "expected true or false, got " + LoadContext::describe(j));
    out = j.get<bool>();
    return true;
}

bool FieldCodec<std::string>::read(const json& j, std::string& out, LoadContext& ctx, const std::string& path) {
    if (!j.is_string()) return ctx.fail(path, "expected a string, got " + LoadContext::describe(j));
    out = j.get<std::string>();
    return true;
}

bool FieldCodec<Vec2>::read(const json& j, Vec2& out, LoadContext& ctx, const std::string& path) {
    if (!j.is_array() || j.size() != 2) return ctx.fail(path, "expected [x, y]");
    // Stops at the first bad item, so `out.x` may already be changed when y is refused.
    return FieldCodec<float>::read(j[0], out.x, ctx, path + "/0") && FieldCodec<float>::read(j[1], out.y, ctx, path + "/1");
}

bool FieldCodec<Vec3>::read(const json& j, Vec3& out, LoadContext& ctx, const std::string& path) {
    if (!j.is_array() || (j.size() != 2 && j.size() != 3)) return ctx.fail(path, "expected [x, y] or [x, y, z]");
    // The two-item form means z = 0, whatever default the field held before.
    out.z = 0;
    return FieldCodec<float>::read(j[0], out.x, ctx, path + "/0") && FieldCodec<float>::read(j[1], out.y, ctx, path + "/1") &&
           (j.size() == 2 || FieldCodec<float>::read(j[2], out.z, ctx, path + "/2"));
}

bool FieldCodec<Color>::read(const json& j, Color& out, LoadContext& ctx, const std::string& path) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        // Reads two hex digits at `at`; `stoi` throws on other text, so this runs only once
        // `wellFormed` holds. "#ff8000" gives 1, 128/255 (about 0.502), 0, and alpha 1.
        auto hex = [&](size_t at) { return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f; };
        const bool wellFormed = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                                s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!wellFormed) return ctx.fail(path, "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
        out = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
        return true;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // Alpha stays 1 when the array has three items.
        float v[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < j.size(); ++i)
            if (!FieldCodec<float>::read(j[i], v[i], ctx, path + "/" + std::to_string(i))) return false;
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    return ctx.fail(path, "expected a colour, got " + LoadContext::describe(j));
}

bool FieldCodec<AssetPath>::read(const json& j, AssetPath& out, LoadContext& ctx, const std::string& path) {
    if (j.is_null()) {
        out.path.clear();
        return true;
    }
    if (!j.is_string()) return ctx.fail(path, "expected an asset path, got " + LoadContext::describe(j));
    out.path = j.get<std::string>();
    // The path is stored before the check, so a refused one remains in `out`.
    return ctx.checkAsset(out.path, path);
}

bool FieldCodec<Template>::read(const json& j, Template& out, LoadContext& ctx, const std::string& path) {
    if (j.is_null()) {
        out = {};
        return true;
    }
    if (!j.is_string()) return ctx.fail(path, "expected a template path, got " + LoadContext::describe(j));
    return ctx.loadTemplate(j.get<std::string>(), out, path);
}

// Both bounds are allowed, and NaN fails both comparisons. The message keeps six significant
// digits, so 1.0000001 against a maximum of 1 is reported as "1".
bool FieldRange::check(double v, LoadContext& ctx, const std::string& path) const {
    if (v >= min && v <= max) return true;
    return ctx.fail(path, fmt::format("{:g} is outside {:g} to {:g}", v, min, max));
}

namespace fieldjson {

// For null, `out` is left untouched, so callers test `isNull` before using it.
bool readObjectPath(const json& j, std::string& out, bool& isNull, LoadContext& ctx, const std::string& path) {
    isNull = j.is_null();
    if (isNull) return true;
    if (!j.is_string()) return ctx.fail(path, "expected an object path, got " + LoadContext::describe(j));
    out = j.get<std::string>();
    return true;
}

bool readArray(const json& j, LoadContext& ctx, const std::string& path, const std::function<void(size_t)>& resize,
               const std::function<bool(const json&, size_t, const std::string&)>& element) {
    if (!j.is_array()) return ctx.fail(path, "expected an array, got " + LoadContext::describe(j));
    // Runs even for an empty array, which clears what the field held. After a refused item the new
    // length stays.
    resize(j.size());
    for (size_t i = 0; i < j.size(); ++i)
        if (!element(j[i], i, path + "/" + std::to_string(i))) return false;
    return true;
}

// Checks just that it is a string; the enum codec looks the name up.
bool readName(const json& j, std::string& out, LoadContext& ctx, const std::string& path) {
    if (!j.is_string()) return ctx.fail(path, "expected a name, got " + LoadContext::describe(j));
    out = j.get<std::string>();
    return true;
}

}  // namespace fieldjson
}  // namespace plat
