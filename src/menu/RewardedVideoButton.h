#pragma once
// Scene wiring of a rewarded video. The button's own bindings write what the video is for (the
// pending reward) and then call `Show`; the video's end runs `onWatched`, and a video that was
// closed early, could not be shown, or has no ad service to show it runs `onClosedEarly`, which
// must leave the game running and grant nothing.
#include <vector>

#include "platform/core/Script.h"
#include "platform/ui/UiButton.h"

class RewardedVideoButton : public plat::Script {
  public:
    std::vector<plat::ButtonBinding> onWatched;
    std::vector<plat::ButtonBinding> onClosedEarly;

    void Show();

  private:
    void closedEarly();
};
