/*
 * Sells the listed entries for crystals and shows which are owned. Buy checks the entry, takes its
 * price from the stored balance and calls TakeReward, which has the entry's ObgTakeReward write
 * the unlock key. Dostup reads such keys to set the lock and owned panels; it runs at start and is
 * also registered for the scene to call.
 */
#include "menu/ObgShop.h"

#include <string>

#include "economy/_ScoreUpdateCounter.h"
#include "menu/ObgTakeReward.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SetActive.h"
#include "platform/core/TypeRegistry.h"

using plat::Log;
using plat::SaveStore;

namespace {

// Element `i` of a list that may be shorter than the entries, or hold empty elements.
plat::Ref<plat::SceneObject> entryPart(const std::vector<plat::Ref<plat::SceneObject>>& parts, size_t i) {
    // An index past the end gives an empty reference instead of an out-of-bounds read.
    return i < parts.size() ? parts[i] : nullptr;
}

}  // namespace

void ObgShop::start() { Dostup(); }

void ObgShop::Dostup() {
    const SaveStore& store = SaveStore::shared();
    for (size_t a = 0; a < Obgect.size(); ++a) {
        // By the entry's place in the list, under both prefixes.
        const std::string number = std::to_string(a);
        // The presence of either key is enough, whatever it holds: entry 2 counts as owned with
        // BuyCar2 or with BuyPers2.
        const bool owned = store.hasKey("BuyCar" + number) || store.hasKey("BuyPers" + number);
        plat::setActive(entryPart(Loked_Panel, a), !owned);
        plat::setActive(entryPart(Green_Panel, a), owned);
    }
}

void ObgShop::Buy(int id) {
    // Both lists bound the id: with 5 entries and 4 prices, entry 4 is refused.
    if (id < 0 || static_cast<size_t>(id) >= price.size() || static_cast<size_t>(id) >= Obgect.size()) {
        Log::warnf("ObgShop: there is no entry {} ({} entries, {} prices)", id, Obgect.size(), price.size());
        return;
    }
    const plat::SceneObject* entry = Obgect[static_cast<size_t>(id)].get();
    if (!entry || !entry->getComponent<ObgTakeReward>()) {
        // Charging for an entry that grants nothing would only lose the player's crystals.
        Log::warnf("ObgShop: entry {} has no ObgTakeReward; nothing is sold", id);
        return;
    }
    ObgId = id;
    SaveStore& store = SaveStore::shared();
    const int crystals = store.getInt("Kristall");
    const int cost = price[static_cast<size_t>(id)];
    // Having exactly the price is enough: 50 crystals against a cost of 50 pass and leave 0.
    if (crystals < cost) {
        if (plat::UiScrollbar* bar = scroll.get()) bar->setValue(0.9f);
        return;
    }
    // The debit comes after each check that can refuse the sale, and the new balance is stored
    // before the counter is told to update.
    store.setInt("Kristall", crystals - cost);
    if (_ScoreUpdateCounter_Kr* counter = _ScoreUpdateCounter_Kr::instance.get()) counter->SetValue();
    TakeReward(ObgId);
}

void ObgShop::TakeReward(int Id) {
    // This operation is also registered for the scene, so an id can arrive here without the checks
    // in Buy.
    if (Id < 0 || static_cast<size_t>(Id) >= Obgect.size()) {
        Log::warnf("ObgShop: there is no entry {} to grant", Id);
        return;
    }
    plat::SceneObject* entry = Obgect[static_cast<size_t>(Id)].get();
    ObgTakeReward* grant = entry ? entry->getComponent<ObgTakeReward>() : nullptr;
    if (grant)
        grant->TakeReward();
    else
        Log::warnf("ObgShop: entry {} has no ObgTakeReward; nothing is granted", Id);
    plat::setActive(entryPart(Green_Panel, static_cast<size_t>(Id)), false);
}

RAGROOM_TYPE(ObgShop) {
    t.field("Obgect", &ObgShop::Obgect);
    t.field("price", &ObgShop::price);
    t.field("scroll", &ObgShop::scroll);
    t.field("Loked_Panel", &ObgShop::Loked_Panel);
    t.field("Green_Panel", &ObgShop::Green_Panel);
    t.op("Dostup", &ObgShop::Dostup);
    t.op("Buy", &ObgShop::Buy);
    t.op("TakeReward", &ObgShop::TakeReward);
}
