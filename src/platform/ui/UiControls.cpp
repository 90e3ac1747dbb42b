// Behaviour of the small interface controls: slider values, the input field's limit, and button
// clicks that call the operations bound in the scene.
#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiInputField.h"
#include "platform/ui/UiSlider.h"

namespace plat {

// The bounds are sorted first because std::clamp needs low <= high: a slider with minimum 10 and
// maximum 0 still takes 0..10. NaN and infinity leave the old value in place.
void UiSlider::setValue(float v) {
    if (!std::isfinite(v)) return;
    value_ = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

// Sets the value again to pull it into the new range: raising the minimum from 0 to 3 lifts a
// value of 1 to 3.
void UiSlider::setMinValue(float v) {
    if (!std::isfinite(v)) return;
    minValue = v;
    setValue(value_);
}

void UiSlider::setMaxValue(float v) {
    if (!std::isfinite(v)) return;
    maxValue = v;
    setValue(value_);
}

// Also holds for a reversed range: minimum 10, maximum 0 and value 4 give -6 / -10 = 0.6. An empty
// range gives 0 instead of dividing by zero.
float UiSlider::normalized() const {
    const float range = maxValue - minValue;
    return range != 0 ? std::clamp((value_ - minValue) / range, 0.0f, 1.0f) : 0.0f;
}

// For a bar 200 wide starting at 100, x = 150 is a share of 0.25, which is 2 in a range of 0..8. A
// bar without width gives the minimum.
float UiSlider::valueAt(float x, float left, float width) const {
    const float share = width > 0 ? std::clamp((x - left) / width, 0.0f, 1.0f) : 0.0f;
    return minValue + (maxValue - minValue) * share;
}

void UiInputField::setText(const std::string& t) {
    text_ = t;
    if (characterLimit > 0 && static_cast<int>(text_.size()) > characterLimit) text_.resize(static_cast<size_t>(characterLimit));
}

// A button that is off or not interactable does nothing at all, not even its sound. Otherwise the
// scene's bindings run before the actions added by code.
void UiButton::click() {
    if (!interactable || !isActiveAndEnabled()) return;
    if (!clickSound.empty()) Audio::playClip(clickSound.path);
    callBindings(onClick, "button " + gameObject()->path());
    // Done after the bindings, so actions whose owner ended during one of them are dropped too.
    std::erase_if(codeActions_, [](const CodeAction& a) { return !a.owner.get(); });
    // Copied: an action may add another one.
    const std::vector<CodeAction> actions = codeActions_;
    // The owner is checked again because an earlier action in this loop may have ended it.
    for (const CodeAction& a : actions)
        if (a.owner.get()) a.run();
}

void callBindings(const std::vector<ButtonBinding>& bindings, const std::string& owner) {
    // Bindings run in order; one may switch its owner's object off, the rest still run, as the
    // scene designer lined them up.
    for (const ButtonBinding& b : bindings) {
        // Looked up at its turn rather than beforehand, since an earlier binding may have removed
        // it.
        Component* target = b.target.get();
        if (!target || !b.op) {
            Log::warnf("{}: its target {} is gone", owner, b.description);
            continue;
        }
        b.op->call(*target, b.arg);
    }
}

// Actions run in the order they were added. An entry whose owner has ended stays in the list until
// the next click that gets past the checks in click().
void UiButton::addOnClick(const Tracked& owner, std::function<void()> action) {
    codeActions_.push_back({Ref<const Tracked>(&owner), std::move(action)});
}

// Works in two stages: the keys, the operation and its argument are checked now, while the target
// object is looked up later by a fixup, when `target` can be resolved to an object.
bool FieldCodec<ButtonBinding>::read(const nlohmann::json& j, ButtonBinding& out, LoadContext& ctx, const std::string& path) {
    if (!j.is_object()) return ctx.fail(path, "expected {\"target\", \"script\", \"op\", \"arg\"}");
    // Unknown keys are an error, so a misspelled "args" is reported instead of being dropped
    // silently.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "target" && it.key() != "script" && it.key() != "op" && it.key() != "arg")
            return ctx.fail(path + "/" + it.key(), "unknown key \"" + it.key() + "\"");
    std::string target, script, opName;
    if (!j.contains("target") || !FieldCodec<std::string>::read(j["target"], target, ctx, path + "/target")) return ctx.fail(path + "/target", "missing target");
    if (!j.contains("script") || !FieldCodec<std::string>::read(j["script"], script, ctx, path + "/script")) return ctx.fail(path + "/script", "missing script");
    if (!j.contains("op") || !FieldCodec<std::string>::read(j["op"], opName, ctx, path + "/op")) return ctx.fail(path + "/op", "missing op");
    const TypeInfo* type = TypeRegistry::get().find(script);
    if (!type) return ctx.fail(path + "/script", "unknown script \"" + script + "\"");
    const OpInfo* op = type->op(opName);
    if (!op) return ctx.fail(path + "/op", script + " has no operation \"" + opName + "\"");
    OpArg arg;
    // The operation decides the argument's kind, not the JSON value, so the switch can refuse a
    // missing or surplus argument before any click happens.
    arg.kind = op->argKind;
    const bool hasArg = j.contains("arg");
    switch (op->argKind) {
        case OpArg::Kind::None:
            if (hasArg) return ctx.fail(path + "/arg", script + "." + opName + " takes no argument");
            break;
        case OpArg::Kind::Int:
            if (!hasArg) return ctx.fail(path, script + "." + opName + " needs an integer argument");
            if (!FieldCodec<int32_t>::read(j["arg"], arg.i, ctx, path + "/arg")) return false;
            break;
        case OpArg::Kind::Float:
            if (!hasArg) return ctx.fail(path, script + "." + opName + " needs a number argument");
            if (!FieldCodec<float>::read(j["arg"], arg.f, ctx, path + "/arg")) return false;
            break;
        case OpArg::Kind::String:
            if (!hasArg) return ctx.fail(path, script + "." + opName + " needs a string argument");
            if (!FieldCodec<std::string>::read(j["arg"], arg.s, ctx, path + "/arg")) return false;
            break;
    }
    out.op = op;
    out.arg = arg;
    out.description = target + "/" + script + "." + opName;
    // `out` and `ctx` are captured by reference: both must stay alive at the same address until
    // the fixups have run. The strings are copied because they are locals of this call.
    ctx.fixups.push_back([&out, &ctx, target, script, path] {
        SceneObject* o = ctx.resolve(target);
        if (!o) return ctx.fail(path + "/target", "no object at \"" + target + "\"");
        // The first component with the script's type name is taken if the object has several.
        for (const auto& c : o->components())
            if (c->typeName() == script) {
                out.target = Ref<Component>(c.get());
                return true;
            }
        return ctx.fail(path + "/target", "object \"" + target + "\" has no " + script);
    });
    return true;
}

}  // namespace plat
