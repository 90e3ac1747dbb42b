#pragma once
// The input-action set of an object: named actions with their bindings, set in the scene as
//   {"type": "PlayerInput", "actions": [{"name": "MousePosition", "binding": "pointer/position"},
//                                       {"name": "Mouse", "binding": "pointer/press"}]}
// Bindings: "pointer/position" (a 2D value) and "pointer/press" (a button).
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"
#include "platform/input/InputAction.h"

namespace plat {

class PlayerInput : public Component {
public:
    std::vector<InputAction> actions;

    // The action of that name, or null (logged) when the set has none.
    const InputAction* findAction(const std::string& name) const;
};

template <>
struct FieldCodec<InputAction> {
    static bool read(const nlohmann::json& j, InputAction& out, LoadContext& ctx, const std::string& path);
};

}  // namespace plat
