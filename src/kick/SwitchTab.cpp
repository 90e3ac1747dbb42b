/*
 * SwitchTb shows the page at the given index and hides the others, skipping empty entries.
 */
#include "kick/SwitchTab.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"

void SwitchTab::SwitchTb(int index) {
    if (index < 0 || static_cast<size_t>(index) >= bt.size() || !bt[static_cast<size_t>(index)]) {
        plat::Log::warnf("tab {} does not exist (there are {}); the choice is ignored", index, bt.size());
        return;
    }
    plat::SceneObject* chosen = bt[static_cast<size_t>(index)].get();
    // Choosing the page that is already active ends here, without looking at the other pages.
    if (chosen->activeSelf()) return;
    // Switched on before the others go off, so there is no moment without an active page.
    chosen->setActive(true);
    for (const auto& tab : bt)
        if (plat::SceneObject* other = tab.get(); other && other != chosen && other->activeSelf()) other->setActive(false);
}

RAGROOM_TYPE(SwitchTab) {
    t.field("bt", &SwitchTab::bt);
    t.op("SwitchTb", &SwitchTab::SwitchTb);
}
