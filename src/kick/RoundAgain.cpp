/*
 * Again looks for the panel whose fighter is in play and stores that panel's index under kKey. The
 * start of the next round reads the index, removes it and lets playChosen call Play on that panel
 * one frame later. Both scenes must list the panels in the same order, since only the index is
 * carried over.
 */
#include "kick/RoundAgain.h"

#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/store/SaveStore.h"

namespace {

constexpr const char* kKey = "Again_Panel";  // the panel whose fighter the next round keeps

}  // namespace

void RoundAgain::Again() {
    const int id = plat::SaveStore::shared().getInt("Pers_ID");
    for (size_t i = 0; i < panels.size(); ++i) {
        const ArenaCharacterPanel* panel = panels[i].get();
        // "Pers_ID" indexes each panel's own list, so one id can fit several panels; the active
        // fighter decides. Id 2 skips a panel of two fighters but is looked up in one of five.
        if (!panel || id < 0 || static_cast<size_t>(id) >= panel->Person.size()) continue;
        const plat::SceneObject* fighter = panel->Person[static_cast<size_t>(id)].get();
        if (fighter && fighter->activeSelf()) {
            plat::SaveStore::shared().setInt(kKey, static_cast<int>(i));
            plat::Log::infof("the next round keeps {}", fighter->name);
            return;
        }
    }
    plat::Log::warnf("Again: no fighter of \"Pers_ID\" {} is in play; the next round starts with the choice", id);
}

void RoundAgain::start() {
    plat::SaveStore& store = plat::SaveStore::shared();
    if (!store.hasKey(kKey)) return;
    const int panel = store.getInt(kKey);
    // Removed before it is used, so one tap on Again serves one start and a later plain restart
    // finds no key.
    store.deleteKey(kKey);
    startSequence(playChosen(panel));
}

plat::Sequence RoundAgain::playChosen(int panel) {
    // The panels set up their characters at start; the choice is played once they have.
    co_await plat::nextFrame();
    if (panel < 0 || static_cast<size_t>(panel) >= panels.size() || !panels[static_cast<size_t>(panel)]) {
        plat::Log::warnf("\"{}\" {} names no character panel; the choice screen shows", kKey, panel);
        co_return;
    }
    panels[static_cast<size_t>(panel)]->Play();
}

RAGROOM_TYPE(RoundAgain) {
    t.field("panels", &RoundAgain::panels);
    t.op("Again", &RoundAgain::Again);
}
