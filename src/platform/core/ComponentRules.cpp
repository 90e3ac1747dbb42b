/*
 * Checks loaded components for values that parse but cannot work, reporting the first broken rule
 * through the context. `check` looks at a built component, `checkObject` at the raw JSON list.
 */
#include "platform/core/ComponentRules.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/FieldCodec.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"

namespace plat {

// Types other than the three tested here pass unchecked.
bool ComponentRules::check(const Component& component, LoadContext& ctx, const std::string& path) {
    // `!(x > 0)` refuses NaN as well.
    if (const auto* body = dynamic_cast<const RigidBody*>(&component); body && !(body->mass > 0))
        return ctx.fail(path + "/mass", fmt::format("mass must be above 0, got {}", body->mass));
    if (const auto* camera = dynamic_cast<const Camera*>(&component); camera && !(camera->orthographicSize > 0))
        return ctx.fail(path + "/orthographicSize",
                        fmt::format("orthographicSize must be above 0, got {}", camera->orthographicSize));
    // Only a strict excess is refused: 30 and 30 pass, 31 and 30 fail.
    if (const auto* hinge = dynamic_cast<const HingeJoint*>(&component); hinge && hinge->lowerAngle > hinge->upperAngle)
        return ctx.fail(path + "/lowerAngle", fmt::format("lowerAngle {} is above upperAngle {}", hinge->lowerAngle,
                                                          hinge->upperAngle));
    return true;
}

// Entries must be JSON objects, since `value` throws on anything else; a missing type counts as an
// empty name.
bool ComponentRules::checkObject(const nlohmann::json& components, LoadContext& ctx, const std::string& path) {
    bool body = false;
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i].value("type", "") != "RigidBody") continue;
        // The path names the later body: with bodies at 0 and 2 the error points at "/2".
        if (body) return ctx.fail(path + "/" + std::to_string(i), "a second RigidBody on one object");
        body = true;
    }
    return true;
}

}  // namespace plat
