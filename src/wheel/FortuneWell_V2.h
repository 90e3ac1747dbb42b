#pragma once
// The menu's fortune wheel. A spin turns the wheel through a random angle with a quartic ease;
// the sector that will stop under the pointer decides the prize, settled when the spin starts and
// shown when it stops. Using the last spin starts the
// 12-hour cooldown of Wait_Timer; its end, or a watched video, gives one more spin.
//
// The object carrying this script has the pointer's trigger collider; the sectors on
// `wheelCircle` have colliders tagged "Reward-1" ... "Reward-8".
#include <functional>
#include <vector>

#include "platform/core/Script.h"
#include "platform/ui/UiText.h"

class Wait_Timer;

class FortuneWell_V2 : public plat::Script {
  public:
    static inline plat::Ref<FortuneWell_V2> instance;

    plat::Ref<Wait_Timer> waitT;
    int Curent_Turn = 0;  // spins available
    int spinDuration = 8;
    plat::Ref<plat::SceneObject> wheelCircle;
    bool _isSpinning = false;
    plat::Ref<plat::UiText> Count_Turn_Text;
    bool turnReward = false;  // set when a spin ends, cleared by the next trigger-stay
    std::vector<plat::Ref<plat::SceneObject>> Reward_panel;  // by prize id 1 ... 8

    void turn();
    void Spin();
    void VideoAds_for_DopTurn();
    void dopTurn();
    void takeReward(int id);
    void ClaimReward();
    void OnSpinStart(std::function<void()> action);

    void start() override;
    void onTriggerStay(plat::Collider& other) override;

  private:
    // The prize (1 ... 8) of the sector that will stand under the pointer when the wheel stops at
    // `stopDegrees`; 0 for none.
    int prizeWhereItStops(plat::SceneObject& circle, float stopDegrees);
    void settleSpin(int prize);
    void spinEnd(int prize);
    void showSpinsLeft();

    std::function<void()> onSpinStartEvent;
    int lang = 1;
};
