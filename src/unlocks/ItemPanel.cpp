/*
 * Shows and sells items by index, with the lock state taken from the price and the save. A refresh
 * here also writes the price of locked entries, so labels need no filling beforehand as they do in
 * CharacterPanel. Purchases and rewards both save the unlock first and then redraw the one entry.
 */
#include "unlocks/ItemPanel.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"

namespace {

constexpr const char* kPendingItemKey = "Rewarded_kik";

plat::SaveStore& store() { return plat::SaveStore::shared(); }

}  // namespace

void ItemPanel::Dostup() {
    for (int i = 0; i < entryCount(); ++i) {
        if (!isEntry(i, "Dostup")) return;
        if (isOpen(i)) {
            showLock(i, false);
            setPriceLabel(i, "");
        } else {
            showLock(i, true);
            setPriceLabel(i, priceText(i));
            plat::Log::info("нет доступ");
        }
    }
}

// Redraws a single entry after a change and makes it the current Weapon_ID, whether it is open or
// not.
void ItemPanel::Dostup_buy(int id) {
    if (!isEntry(id, "Dostup_buy")) return;
    Weapon_ID = id;
    if (!isOpen(id)) {
        setPriceLabel(id, priceText(id));
        showLock(id, true);
        plat::Log::info("нет доступ");
        return;
    }
    showLock(id, false);
    setPriceLabel(id, "");
}

void ItemPanel::Buy_Weapon(int id) {
    if (!isEntry(id, "Buy_Weapon")) return;
    Weapon_ID = id;
    // When pay() returns true the new balance is already saved, so the counter can be refreshed at
    // once; when false, pay() has opened the not-enough panel.
    if (!pay(id)) return;
    refreshCounter();
    writeUnlock(id);
    Dostup_buy(id);
    playParticle();
}

void ItemPanel::backToGame() {
    hideNotEnough();
    // Uses the static instances because counter() gives only this panel's own currency; a counter
    // that is not there is skipped.
    if (_ScoreUpdateCounter* coins = _ScoreUpdateCounter::instance.get()) coins->SetValue();
    if (_ScoreUpdateCounter_Kr* crystals = _ScoreUpdateCounter_Kr::instance.get()) crystals->SetValue();
}

void ItemPanel::rememberRewardedEntry(int id) {
    if (!isEntry(id, "ExampleOpenRewardAd")) return;
    store().setInt("Person_Reward", 2);
    store().setInt(kPendingItemKey, id);
}

void ItemPanel::grantRewardedEntry() {
    const int id = store().getInt(kPendingItemKey);
    plat::Log::info("Rewarded_Kik=    " + std::to_string(id));
    // The id comes from the save, so it is checked against this panel's entries before it is used
    // as an index.
    if (!isEntry(id, "Rewarded")) return;
    writeUnlock(id);
    Dostup_buy(id);
    playParticle();
    store().setInt(kPendingItemKey, 0);
}
