#pragma once
// The arena's 400-coin video request: the game pauses and the pending reward is written; the
// arena's `Reward_Checker` pays it when the video has been watched.
#include "platform/core/Script.h"

class Reward_400_Kik : public plat::Script {
  public:
    void ExampleOpenRewardAd(int id);
};
