#pragma once
// What the lucky wheel's side says between spins: "free spin ready" while a spin is waiting (the
// cooldown clock hidden, which would only read 00:00:00), the cooldown clock while it runs, and a
// Spin button that looks and is disabled when there is no spin to use.
#include <vector>

#include "platform/core/Script.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "wheel/FortuneWell_V2.h"

class WheelReadyState : public plat::Script {
public:
    plat::Ref<FortuneWell_V2> wheel;
    plat::Ref<plat::UiButton> spinButton;
    plat::Ref<plat::SceneObject> ready;                  // shown while a spin is waiting
    std::vector<plat::Ref<plat::SceneObject>> cooldown;  // shown while the cooldown runs

    void update() override;
};
