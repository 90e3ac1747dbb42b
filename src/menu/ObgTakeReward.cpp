/*
 * Grants an unlock by writing its store key, whose presence is what ObgShop tests: id 3 gives
 * BuyCar3 or BuyPers3.
 */
#include "menu/ObgTakeReward.h"

#include <string>

#include "platform/store/SaveStore.h"
#include "platform/core/TypeRegistry.h"

void ObgTakeReward::TakeReward() {
    plat::SaveStore::shared().setString((IsObgect ? "BuyCar" : "BuyPers") + std::to_string(id), "");
}

RAGROOM_TYPE(ObgTakeReward) {
    t.field("id", &ObgTakeReward::id);
    t.field("IsObgect", &ObgTakeReward::IsObgect);
    t.op("TakeReward", &ObgTakeReward::TakeReward);
}
