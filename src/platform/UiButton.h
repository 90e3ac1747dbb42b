#pragma once
// A button. A click calls the script operations bound to it in the scene, in order.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/TypeRegistry.h"

namespace plat {

struct ButtonBinding {
    Ref<Component> target;
    const OpInfo* op = nullptr;
    OpArg arg;
    std::string description;  // "Inventory/InventorySystem.SetWeapon(2)", for logs
};

template <>
struct FieldCodec<ButtonBinding> {
    static bool read(const nlohmann::json& j, ButtonBinding& out, LoadContext& ctx, const std::string& path);
};

class UiButton : public Component {
public:
    std::vector<ButtonBinding> onClick;
    bool interactable = true;
    AssetPath clickSound;

    void click();
    bool pressed() const { return pressed_; }
    void setPressed(bool p) { pressed_ = p; }

private:
    bool pressed_ = false;
};

}  // namespace plat
