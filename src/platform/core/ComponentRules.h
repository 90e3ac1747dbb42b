#pragma once
// Values a scene file can hold that each field's type accepts but that make no sense together or
// for the engine (a body with no mass, a camera that sees nothing, a hinge whose lower limit is
// above its upper one, two bodies on one object). The loader refuses them with the file and the
// JSON path, as it refuses any other bad value.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace plat {

class Component;
class LoadContext;

class ComponentRules {
public:
    // `component` was just read from `node` at `path`; false (and the context's error) when a value
    // breaks a rule.
    static bool check(const Component& component, LoadContext& ctx, const std::string& path);
    // The components of one object (`node` is its "components" array, at `path`).
    static bool checkObject(const nlohmann::json& components, LoadContext& ctx, const std::string& path);
};

}  // namespace plat
