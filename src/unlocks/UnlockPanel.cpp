/*
 * Holds the rules that the unlock panels share: which ids are valid, when an entry is open, how it
 * is paid for and which interface is visible. Derived panels supply the balance key, key prefix,
 * counter and interface. isEntry() must accept an id before it reaches isOpen(), showLock(),
 * priceText() or pay(), which index their lists without a check.
 */
#include "unlocks/UnlockPanel.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/store/SaveStore.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SetActive.h"

namespace {

plat::SaveStore& store() { return plat::SaveStore::shared(); }

}  // namespace

bool UnlockPanel::isEntry(int id, const char* operation) const {
    // An entry needs a price as well: with 5 entries and 4 prices, id 4 is refused and the warning
    // reports 4.
    if (id >= 0 && id < entryCount() && id < static_cast<int>(price.size())) return true;
    plat::Log::warnf("{}: {}({}) names no entry of the panel (it has {}); nothing changes",
                     gameObject()->path(), operation, id,
                     std::min(entryCount(), static_cast<int>(price.size())));
    return false;
}

// Prefix "BuyCar" and id 3 give "BuyCar3". Changing a prefix would orphan the unlocks already
// saved under it.
std::string UnlockPanel::unlockKey(int id) const { return keyPrefix() + std::to_string(id); }

bool UnlockPanel::isOpen(int id) const {
    // A price of 0 or less is open without a saved key.
    return price[static_cast<size_t>(id)] < 1 || store().hasKey(unlockKey(id));
}

// Only the key's presence matters, since isOpen() never reads the value.
void UnlockPanel::writeUnlock(int id) { store().setString(unlockKey(id), ""); }

void UnlockPanel::showLock(int id, bool shown) {
    plat::setActive(Locked_Panel[static_cast<size_t>(id)], shown);
}

void UnlockPanel::setPriceLabel(int id, const std::string& text) {
    // The label list may be shorter than the entry list; entries past its end have no label to
    // write.
    if (id >= static_cast<int>(priceT.size())) return;
    if (plat::UiText* label = priceT[static_cast<size_t>(id)].get()) label->setText(text);
}

std::string UnlockPanel::priceText(int id) const { return std::to_string(price[static_cast<size_t>(id)]); }

// Takes the price from the saved balance but saves no unlock; that is the caller's step after
// true. A balance of 50 and a cost of 30 leave 20, and a balance equal to the cost is enough.
bool UnlockPanel::pay(int id) {
    const int32_t balance = store().getInt(balanceKey());
    const int32_t cost = price[static_cast<size_t>(id)];
    if (balance < cost) {
        showNotEnough();
        return false;
    }
    // A price below 0 marks a free entry; charging it would hand coins out.
    store().setInt(balanceKey(), plat::wrapSub(balance, std::max(cost, 0)));
    return true;
}

void UnlockPanel::showNotEnough() {
    plat::setActive(NetDenag, true);
    // The not-enough panel and the panel's own interface trade places here, and hideNotEnough()
    // reverses it; with no interface, only the first is switched.
    if (plat::SceneObject* own = ownInterface()) own->setActive(false);
}

void UnlockPanel::hideNotEnough() {
    plat::setActive(NetDenag, false);
    if (plat::SceneObject* own = ownInterface()) own->setActive(true);
}

void UnlockPanel::refreshCounter() {
    // A missing counter affects only the display: the balance is already saved by then.
    if (_ScoreUpdateCounter* refresher = counter())
        refresher->SetValue();
    else
        plat::Log::warnf("{}: no wallet refresher is set; the counter shows the old balance",
                         gameObject()->path());
}

void UnlockPanel::playParticle() {
    if (plat::ParticleSystem* effect = Particle.get()) effect->play();
}
