#pragma once
// What every unlock panel shares. Entries are numbered from 0 and each has a price, a price label
// and a lock overlay; an entry is open when its price is 0 or less or when its presence key (the
// panel's prefix followed by the id) is in the save store. Nothing else is kept: the open state is
// derived again whenever a panel refreshes.
#include <cstdint>
#include <string>
#include <vector>

#include "economy/_ScoreUpdateCounter.h"
#include "platform/render/ParticleSystem.h"
#include "platform/core/Script.h"
#include "platform/ui/UiText.h"

namespace plat {
template <typename T>
class TypeBuilder;
}

class UnlockPanel : public plat::Script {
  public:
    plat::Ref<plat::ParticleSystem> Particle;
    std::vector<plat::Ref<plat::UiText>> priceT;
    std::vector<plat::Ref<plat::SceneObject>> Locked_Panel;
    std::vector<int32_t> price;
    plat::Ref<plat::SceneObject> NetDenag;

    int entryCount() const { return static_cast<int>(Locked_Panel.size()); }
    bool isOpen(int id) const;
    std::string unlockKey(int id) const;

  protected:
    virtual const char* balanceKey() const = 0;
    virtual const char* keyPrefix() const = 0;
    // The refresher of the panel's currency; empty when the scene set none.
    virtual _ScoreUpdateCounter* counter() const = 0;
    // The interface that the not-enough panel replaces while it shows; null when it covers nothing.
    virtual plat::SceneObject* ownInterface() const { return nullptr; }

    // A button or a pending reward that names no entry is a fault of the data: it is logged and
    // the operation leaves everything as it was.
    bool isEntry(int id, const char* operation) const;
    void writeUnlock(int id);
    void showLock(int id, bool shown);
    void setPriceLabel(int id, const std::string& text);
    std::string priceText(int id) const;
    // The wallet rule: a balance below the price shows the not-enough panel and writes nothing;
    // otherwise the price is taken. True when it was paid.
    bool pay(int id);
    void showNotEnough();
    void hideNotEnough();
    void refreshCounter();
    void playParticle();
};

// The fields every panel reads from its scene; each member adds its own after these.
template <typename T>
void describeUnlockPanel(plat::TypeBuilder<T>& t) {
    t.field("Particle", &UnlockPanel::Particle);
    t.field("priceT", &UnlockPanel::priceT);
    t.field("Locked_Panel", &UnlockPanel::Locked_Panel);
    t.field("price", &UnlockPanel::price);
    t.field("NetDenag", &UnlockPanel::NetDenag);
}
