/*
 * Each update reads the wheel's turn count and the saved "TURN" value, then sets the ready object,
 * the cooldown objects and the Spin button to match. It keeps nothing between frames, so a change
 * in either value shows at the next update.
 */
#include "wheel/WheelReadyState.h"

#include "platform/core/SetActive.h"
#include "platform/core/TypeRegistry.h"
#include "platform/store/SaveStore.h"

namespace {

constexpr plat::Color kEnabled{1, 1, 1, 1};
constexpr plat::Color kDisabled{0.55f, 0.55f, 0.6f, 0.75f};

}  // namespace

void WheelReadyState::update() {
    const FortuneWell_V2* w = wheel.get();
    if (!w) return;
    const bool canSpin = w->Curent_Turn > 0;
    // "TURN" is 1 from the end of the last spin until the cooldown gives a spin back.
    const bool coolingDown = !canSpin && plat::SaveStore::shared().getInt("TURN") == 1;
    // With no turn left and "TURN" not 1, neither the ready object nor the cooldown objects show.
    plat::setActive(ready, canSpin);
    for (const auto& o : cooldown) plat::setActive(o, coolingDown);
    if (plat::UiButton* button = spinButton.get()) {
        button->interactable = canSpin;
        if (auto* look = button->gameObject()->getComponent<plat::UiImage>()) look->color = canSpin ? kEnabled : kDisabled;
    }
}

RAGROOM_TYPE(WheelReadyState) {
    t.field("wheel", &WheelReadyState::wheel);
    t.field("spinButton", &WheelReadyState::spinButton);
    t.field("ready", &WheelReadyState::ready);
    t.field("cooldown", &WheelReadyState::cooldown);
}
