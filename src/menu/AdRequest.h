#pragma once
// Scene wiring for an ad that a button or a countdown asks for. A video button's bindings first run
// the request (which may write a pending reward and pause the game), then `ShowRewarded` here.
// Once the ad has left the screen:
//   - a rewarded video watched to the end runs `onWatched` (the reward's handler);
//   - a video cut short, not shown, or with no ad service grants nothing: each key of
//     `clearWhenCut` is set to 0, so its pending reward cannot be paid by a later video;
//   - then `onClosed` runs, and the game is never left paused (time scale back to 1).
// `ShowInterstitial` does the same for an ad break: `onClosed`, then time scale 1; when no ad
// could be shown that happens at once.
#include <string>
#include <vector>

#include "platform/Script.h"
#include "platform/UiButton.h"

class AdRequest : public plat::Script {
public:
    std::vector<plat::ButtonBinding> onWatched;
    std::vector<plat::ButtonBinding> onClosed;
    std::vector<std::string> clearWhenCut;

    void ShowRewarded();
    void ShowInterstitial();

private:
    void finish(bool watched);
};
