#pragma once
// Escape on a desktop and the back key on Android (SDL's AC_BACK) do what the topmost way back on
// screen does: `buttons` lists a scene's close and back buttons from the topmost panel down, and
// the first one on screen is clicked, as if pressed.
#include <vector>

#include "platform/core/Script.h"
#include "platform/ui/UiButton.h"

class BackKey : public plat::Script {
public:
    std::vector<plat::Ref<plat::UiButton>> buttons;

    void update() override;
};
