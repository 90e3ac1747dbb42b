#pragma once
// The shop's coin side: coin packs bought with crystals, and 150 coins for a watched video.
// Balances change in the store only; the menu's counters catch up when it returns to its main page.
#include <vector>

#include "platform/core/Script.h"
#include "platform/ui/UiScrollbar.h"

class CashShop : public plat::Script {
  public:
    std::vector<int> price;         // crystals, by pack
    std::vector<int> Reward_money;  // coins, by pack
    plat::Ref<plat::UiScrollbar> scroll;

    static constexpr int kVideoCoins = 150;

    void Buy(int Money_Id);
    void VideoAds_for_150();
    void PlussMoney();
};
