#include "platform/ui/UiHoldKey.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

namespace plat {

void UiHoldKey::awake() {
    if (auto* image = gameObject()->getComponent<UiImage>()) restColor_ = image->color;
}

bool UiHoldKey::touchedNow() const {
    const auto* rect = gameObject()->getComponent<RectTransform>();
    if (!rect) return false;
    const Rect r = rect->screenRect();
    const auto& touches = Input::touches();
    return std::any_of(touches.begin(), touches.end(),
                       [&r](const Touch& t) { return t.phase != TouchPhase::Ended && r.contains(t.position); });
}

void UiHoldKey::setHeld(bool on) {
    if (on == held_ || key.empty()) return;
    held_ = on;
    // Through the same queue as the keyboard: the key is seen from the next frame's sampling on.
    Input::pushKey(key, on);
    if (auto* image = gameObject()->getComponent<UiImage>()) image->color = on ? heldColor : restColor_;
}

void UiHoldKey::update() { setHeld(touchedNow()); }

// A key must not stay down when its button leaves the screen under the finger.
void UiHoldKey::onDisable() { setHeld(false); }

}  // namespace plat

using plat::UiHoldKey;

RAGROOM_TYPE(UiHoldKey) {
    t.field("key", &UiHoldKey::key);
    t.field("heldColor", &UiHoldKey::heldColor);
}
