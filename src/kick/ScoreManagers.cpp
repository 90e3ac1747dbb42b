/*
 * UpdateText adds the coins in "Damage" to the wallet and to the visit's total, then deletes the
 * key so the same coins are not paid twice. payCoins writes the key and calls it in one go.
 */
#include "kick/ScoreManagers.h"

#include "economy/_ScoreUpdateCounter.h"
#include "platform/store/SaveStore.h"
#include "platform/core/TypeRegistry.h"

void ScoreManagers::awake() { instance = plat::Ref<ScoreManagers>(this); }

void ScoreManagers::start() { plat::SaveStore::shared().deleteKey("+moneyOnGame"); }

void ScoreManagers::UpdateText() {
    plat::SaveStore& store = plat::SaveStore::shared();
    const int32_t a = store.getInt("Damage");
    const int32_t b = store.getInt("money");
    // A sum past the 32-bit limit stays at the limit instead of wrapping to a negative balance.
    store.setInt("money", plat::saturatingAdd(a, b));
    if (_ScoreUpdateCounter* counter = _ScoreUpdateCounter::instance.get()) counter->SetValue();
    store.setInt("+moneyOnGame", plat::saturatingAdd(store.getInt("+moneyOnGame"), a));
    store.deleteKey("Damage");
}

void payCoins(int coins) {
    plat::SaveStore::shared().setInt("Damage", coins);
    if (ScoreManagers* payout = ScoreManagers::instance.get()) payout->UpdateText();
}

RAGROOM_TYPE(ScoreManagers) { t.op("UpdateText", &ScoreManagers::UpdateText); }
