#pragma once
// Shows on the gravity button whether gravity is on: with gravity off the button turns blue and its
// icon fades, so the player sees why the bodies float. It reads the scene's gravity itself.
#include "platform/core/Script.h"
#include "platform/ui/UiImage.h"

class GravityButtonLook : public plat::Script {
  public:
    plat::Ref<plat::UiImage> back;
    plat::Ref<plat::UiImage> icon;

    void update() override;
};
