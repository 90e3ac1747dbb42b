/*
 * Trades stored crystals for stored coins, and pays a fixed coin sum through a video's completion
 * action. Both paths write straight to the SaveStore; Buy checks the pack index and the crystal
 * balance before it changes either key.
 */
#include "menu/CashShop.h"

#include "menu/AdService.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/store/SaveStore.h"
#include "platform/core/TypeRegistry.h"

using plat::Log;
using plat::SaveStore;

void CashShop::Buy(int Money_Id) {
    // The index must fit both lists, which are filled separately: with 3 prices and 2 rewards,
    // pack 2 is refused.
    if (Money_Id < 0 || static_cast<size_t>(Money_Id) >= price.size() ||
        static_cast<size_t>(Money_Id) >= Reward_money.size()) {
        Log::warnf("CashShop: there is no coin pack {} ({} prices, {} rewards)", Money_Id, price.size(),
                   Reward_money.size());
        return;
    }
    SaveStore& store = SaveStore::shared();
    const int crystals = store.getInt("Kristall");
    const int cost = price[static_cast<size_t>(Money_Id)];
    if (crystals < cost) {
        // Short of crystals: the list shows where crystals come from.
        if (plat::UiScrollbar* bar = scroll.get()) bar->setValue(1.0f);
        return;
    }
    store.setInt("money", plat::saturatingAdd(store.getInt("money"), Reward_money[static_cast<size_t>(Money_Id)]));
    store.setInt("Kristall", crystals - cost);
}

void CashShop::VideoAds_for_150() {
    AdService* ads = AdService::instance.get();
    if (!ads) {
        Log::warn("CashShop: no AdService; no video, no coins");
        return;
    }
    // Only the completion action is passed, so a video cut short pays nothing. AdService ties the
    // action to this component and does not run it once the shop is gone.
    ads->ShowRewarded(*this, [this] { PlussMoney(); });
}

void CashShop::PlussMoney() {
    SaveStore& store = SaveStore::shared();
    store.setInt("money", plat::saturatingAdd(store.getInt("money"), kVideoCoins));
}

RAGROOM_TYPE(CashShop) {
    t.field("price", &CashShop::price);
    t.field("Reward_money", &CashShop::Reward_money);
    t.field("scroll", &CashShop::scroll);
    t.op("Buy", &CashShop::Buy);
    t.op("VideoAds_for_150", &CashShop::VideoAds_for_150);
    t.op("PlussMoney", &CashShop::PlussMoney);
}
