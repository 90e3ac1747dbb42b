/*
 * Looks up an object's input actions by name and loads them from scene JSON, where each binding
 * string is turned into an InputBinding value.
 */
#include "platform/input/PlayerInput.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"

namespace plat {

// Returns the first match, so a duplicate name later in the list is never found. The pointer leads
// into the actions vector and is invalid once that vector reallocates.
const InputAction* PlayerInput::findAction(const std::string& name) const {
    for (const InputAction& a : actions)
        if (a.name() == name) return &a;
    Log::warnf("input: {} has no action \"{}\"", gameObject() ? gameObject()->path() : "?", name);
    return nullptr;
}

bool FieldCodec<InputAction>::read(const nlohmann::json& j, InputAction& out, LoadContext& ctx, const std::string& path) {
    if (!j.is_object()) return ctx.fail(path, "expected {\"name\", \"binding\"}, got " + LoadContext::describe(j));
    std::string name, binding;
    if (!FieldCodec<std::string>::read(j.value("name", nlohmann::json()), name, ctx, path + "/name")) return false;
    if (!FieldCodec<std::string>::read(j.value("binding", nlohmann::json()), binding, ctx, path + "/binding")) return false;
    // Assigned only after both strings were read, so a failed load leaves the caller's action
    // unchanged.
    if (binding == "pointer/position") out = InputAction(name, InputBinding::PointerPosition);
    else if (binding == "pointer/press") out = InputAction(name, InputBinding::PointerPress);
    else return ctx.fail(path + "/binding", "unknown binding \"" + binding + "\" (pointer/position or pointer/press)");
    return true;
}

}  // namespace plat

using plat::PlayerInput;

RAGROOM_TYPE(PlayerInput) { t.field("actions", &PlayerInput::actions); }
