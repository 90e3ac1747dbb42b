/*
 * Once at start, hides each cover whose preceding level has a saved "SceneId" key; BlockPanel[0]
 * is left as the scene set it.
 */
#include "slingshot/selectManager.h"

#include <string>

#include "platform/core/SetActive.h"
#include "platform/core/TypeRegistry.h"
#include "platform/store/SaveStore.h"

void selectManager::Dostup() {
    // Comparing i + 1 with the size, instead of i with size() - 1, keeps an empty list from
    // wrapping the unsigned value.
    for (size_t i = 0; i + 1 < BlockPanel.size(); ++i)
        if (plat::SaveStore::shared().hasKey("SceneId" + std::to_string(i))) plat::setActive(BlockPanel[i + 1], false);
}

RAGROOM_TYPE(selectManager) {
    t.field("BlockPanel", &selectManager::BlockPanel);
    t.field("starLevels", &selectManager::starLevels);
    t.op("Dostup", &selectManager::Dostup);
}
