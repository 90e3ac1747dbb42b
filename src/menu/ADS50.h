#pragma once
// The interstitial countdown: 77 s of real time after its scene starts, and again 77 s after each
// resume, it pauses the game and counts 3, 2, 1 on a panel before an ad break. The countdown leaves
// the game paused; `ads` is the way out, and it starts the next 77 s.
#include <string>
#include <vector>

#include "platform/core/Script.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"

class ADS50 : public plat::Script {
  public:
    plat::Ref<plat::SceneObject> panel;
    plat::Ref<plat::UiText> text;
    // The ad break the scene wires to the countdown's end (an AdBreak: an interstitial whose closing
    // runs `ads`). With nothing bound the game stays paused until something calls `ads`.
    std::vector<plat::ButtonBinding> onCountdownEnd;

    void start() override;
    void ads();
    void c();
    void start_ADS();
    plat::Sequence num();

    static constexpr float kSecondsBetweenBreaks = 77;

  private:
    void setText(const std::string& value);
};
