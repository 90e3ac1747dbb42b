#pragma once
// Says which unlock an item shop entry grants: a sandbox item ("BuyCar" + id) or a character
// ("BuyPers" + id).
#include "platform/core/Script.h"

class ObgTakeReward : public plat::Script {
  public:
    int id = 0;
    bool IsObgect = false;  // true: a sandbox item; false: a character

    void TakeReward();
};
