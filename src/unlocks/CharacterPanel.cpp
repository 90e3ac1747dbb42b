/*
 * Runs a list of characters that open by price, purchase or rewarded video, using the entry checks
 * and save access of UnlockPanel. awake() prepares the panel and then refreshes all locks through
 * Dostup(), while a purchase or reward saves the unlock and redraws its own entry through
 * Dostup_buy().
 */
#include "unlocks/CharacterPanel.h"

#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"

namespace {

constexpr const char* kPendingCharacterKey = "Rewarded_kik_P";

}  // namespace

void CharacterPanel::awake() {
    claimInstance();
    prepareCharacters();
    // Prices must be written before Dostup(), which blanks the labels of open entries but leaves
    // locked ones alone; the other way round, open entries would show a price again.
    for (size_t i = 0; i < priceT.size() && i < price.size(); ++i)
        if (plat::UiText* label = priceT[i].get()) label->setText(std::to_string(price[i]));
    Dostup();
}

void CharacterPanel::Dostup() {
    for (int i = 0; i < entryCount(); ++i) {
        // Stopping at the first entry without a price logs one warning instead of one for each
        // entry after it.
        if (!isEntry(i, "Dostup")) return;
        const bool open = isOpen(i);
        if (open) {
            showLock(i, false);
            setPriceLabel(i, "");
        } else {
            showLock(i, true);
            plat::Log::info("нет доступ");
        }
        logEntry(i, open);
    }
}

void CharacterPanel::Dostup_buy(int id) {
    if (!isEntry(id, "Dostup_buy")) return;
    Pers_ID = id;
    if (!isOpen(id)) {
        showLock(id, true);
        plat::Log::info("нет доступ");
        return;
    }
    showLock(id, false);
    setPriceLabel(id, "");
}

void CharacterPanel::Buy_Pers(int id) {
    if (!isEntry(id, "Buy_Pers")) return;
    Pers_ID = id;
    if (!pay(id)) return;
    // The unlock has to be saved before Dostup_buy(), which asks isOpen() whether to clear the
    // lock.
    writeUnlock(id);
    Dostup_buy(id);
    playParticle();
    refreshCounter();
}

void CharacterPanel::ClosePanel() { hideNotEnough(); }

bool CharacterPanel::chooseEntry(int id) {
    plat::Log::info("take");
    if (!isEntry(id, "take_Pers")) return false;
    // This member changes even if the entry proves locked; the saved "Pers_ID" is a separate
    // value, not written here.
    Pers_ID = id;
    if (!isOpen(id)) {
        showLock(id, true);
        plat::Log::info("нет доступ");
        return false;
    }
    showLock(id, false);
    setPriceLabel(id, "");
    return true;
}

void CharacterPanel::rememberRewardedEntry(int id) {
    // A bad id is turned away before it can replace the entry already waiting.
    if (!isEntry(id, "ExampleOpenRewardAd")) return;
    plat::SaveStore::shared().setInt(kPendingCharacterKey, id);
}

void CharacterPanel::grantRewardedEntry() {
    const int id = plat::SaveStore::shared().getInt(kPendingCharacterKey);
    if (!isEntry(id, "Rewarded")) return;
    writeUnlock(id);
    Dostup_buy(id);
    playParticle();
    plat::SaveStore::shared().setInt(kPendingCharacterKey, 0);
}
