#pragma once
// Silences the game while the app is in the background: pauses and mutes all audio when focus is
// lost or the app is paused, and restores both when it comes back. Regaining focus also lifts the
// pause that the interstitial countdown (ADS50) leaves on the audio.
#include "platform/core/Script.h"

class FocusSoundController : public plat::Script {
  public:
    void onAppFocus(bool hasFocus) override;
    void onAppPause(bool isPaused) override;

  private:
    static void setSilenced(bool silenced);
};
