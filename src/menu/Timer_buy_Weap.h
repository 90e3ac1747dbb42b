#pragma once
// The countdown of one weapon that unlocks by time: it shows the time left and unlocks the weapon
// for good when it runs out. A running boost speeds it up or holds it; the countdown learns of the
// boost only through the save store. The countdown itself is not saved: it starts again with every
// visit of the scene.
#include <cstdint>
#include <string>

#include "platform/core/Script.h"
#include "platform/ui/UiText.h"

class Timer_buy_Weap : public plat::Script {
  public:
    int32_t id = 0;
    float timeRemaining = 10;
    bool timerIsRunning = false;
    plat::Ref<plat::UiText> timeText;
    bool Use_From_Ads = false;

    // The weapon's video button: the video's end unlocks it through `Reward_manager`.
    void Video_ADS(int reward);

    void start() override;
    void update() override;

    // How much faster than game time the countdowns run under the stored boost; 0 holds them.
    static float boostFactor();
    // Minutes and seconds, two digits each: 65.9 s shows 01:05.
    static std::string clockText(float seconds);

  private:
    void unlock();
};
