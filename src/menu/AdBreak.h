#pragma once
// Scene wiring of an ad break: the interstitial countdown (ADS50) calls `Show` when its count is
// over; an interstitial shows, and once it has left the screen `onClosed` runs (ADS50's `ads`,
// which resumes play) and the time scale is back to 1. When no ad can be shown (the first launch,
// ads switched off, no ad service) that happens at once, so the player is never left paused with
// nothing on screen.
#include <vector>

#include "platform/core/Script.h"
#include "platform/ui/UiButton.h"

class AdBreak : public plat::Script {
  public:
    std::vector<plat::ButtonBinding> onClosed;

    void Show();

  private:
    void finish();
};
