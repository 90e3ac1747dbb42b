#pragma once
// A scene loader that first asks AdService for an interstitial. It never waits for the ad: the
// load goes ahead whether or not one could be shown, and the ad stays over the new scene.
#include "platform/core/Script.h"

class Button_Main : public plat::Script {
  public:
    void Load(int i);
    void Reload();
};
