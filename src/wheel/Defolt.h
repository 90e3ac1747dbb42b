#pragma once
// Drives the platform's prize wheel from a spin button: the button makes the wheel spin and is
// locked meanwhile; the piece the wheel lands on is logged.
#include "platform/services/PrizeWheel.h"
#include "platform/core/Script.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"

class Defolt : public plat::Script {
  public:
    void start() override;

  private:
    friend struct DefoltFields;
    void spinPressed();
    void spinEnded(const plat::PrizeWheelPiece& piece);
    void unlockButton();

    plat::Ref<plat::UiButton> uiSpinButton;
    plat::Ref<plat::UiText> uiSpinButtonText;
    plat::Ref<plat::PrizeWheel> prizeWheel;
};
