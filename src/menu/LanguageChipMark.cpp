/*
 * Recolours the listed chips every frame by comparing each one's index with the language manager's
 * current number.
 */
#include "menu/LanguageChipMark.h"

#include "menu/LanguageManager.h"
#include "platform/core/TypeRegistry.h"

namespace {

constexpr plat::Color kSelected{0.13f, 0.62f, 0.95f, 0.95f};
constexpr plat::Color kIdle{0.11f, 0.14f, 0.25f, 0.75f};  // the chips' own "#1d2340c0"

}  // namespace

void LanguageChipMark::update() {
    const LanguageManager* manager = LanguageManager::LM.get();
    // Without a manager, -1 matches no index, so every chip gets the idle colour.
    const int selected = manager ? manager->langNum : -1;
    for (size_t n = 0; n < chips.size(); ++n)
        if (plat::UiImage* chip = chips[n].get()) chip->color = static_cast<int>(n) == selected ? kSelected : kIdle;
}

RAGROOM_TYPE(LanguageChipMark) { t.field("chips", &LanguageChipMark::chips); }
