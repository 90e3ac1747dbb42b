#pragma once
// A button. A click calls the script operations bound to it in the scene, in order.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeRegistry.h"

namespace plat {

struct ButtonBinding {
    Ref<Component> target;
    const OpInfo* op = nullptr;
    OpArg arg;
    std::string description;  // "Inventory/InventorySystem.SetWeapon(2)", for logs
};

// Calls each bound operation in order; a binding whose target is gone is logged (naming `owner`)
// and skipped, and the rest still run.
void callBindings(const std::vector<ButtonBinding>& bindings, const std::string& owner);

template <>
struct FieldCodec<ButtonBinding> {
    static bool read(const nlohmann::json& j, ButtonBinding& out, LoadContext& ctx, const std::string& path);
};

class UiButton : public Component {
public:
    UiButton() { setDrawKind(DrawKind::Button); }
    std::vector<ButtonBinding> onClick;
    bool interactable = true;
    AssetPath clickSound;

    void click();
    // A press action added by code, run after the scene's bindings for as long as `owner` lives.
    void addOnClick(const Tracked& owner, std::function<void()> action);
    bool pressed() const { return pressed_; }
    void setPressed(bool p) { pressed_ = p; }

private:
    struct CodeAction {
        Ref<const Tracked> owner;
        std::function<void()> run;
    };
    std::vector<CodeAction> codeActions_;
    bool pressed_ = false;
};

}  // namespace plat
