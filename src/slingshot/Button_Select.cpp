/*
 * Works out what a level button shows from which keys exist in the save store; their values are
 * not read. `start` hides the stars, then `Dostup` decides between locked and open and brings back
 * the earned ones.
 */
#include "slingshot/Button_Select.h"

#include <string>

#include "menu/AdService.h"
#include "platform/core/Engine.h"
#include "platform/core/SetActive.h"
#include "platform/core/TypeRegistry.h"
#include "platform/store/SaveStore.h"

namespace {

// The level number is joined straight to the prefix: "Star_1" and level 7 make "Star_17".
bool has(const std::string& prefix, int32_t level) { return plat::SaveStore::shared().hasKey(prefix + std::to_string(level)); }

}  // namespace

void Button_Select::start() {
    for (size_t i = 0; i < 3 && i < GoldStars.size(); ++i) plat::setActive(GoldStars[i], false);
    Dostup();
    if (plat::UiText* label = id_text.get()) label->setText(std::to_string(id));
}

// Shows stars 0..count-1; never hides one, so the best result reached stays in view.
void Button_Select::showStars(int count) {
    for (size_t i = 0; i < static_cast<size_t>(count) && i < GoldStars.size(); ++i) plat::setActive(GoldStars[i], true);
}

void Button_Select::Dostup() {
    // Button 5 is open if "SceneId5" or "SceneId4" exists.
    const bool open = has("SceneId", id) || has("SceneId", plat::wrapSub(id, 1)) || id == 1;
    if (!open) {
        plat::setActive(BlackFon, true);
        for (size_t i = 0; i < 3 && i < GoldStars.size(); ++i) plat::setActive(GoldStars[i], false);
        return;
    }
    plat::setActive(BlackFon, false);
    // The highest key found decides: "Star_2" alone shows all three stars.
    if (has("Star_0", id)) showStars(1);
    if (has("Star_1", id)) showStars(2);
    if (has("Star_2", id)) showStars(3);
}

void Button_Select::Load() {
    if (AdService* ads = AdService::instance.get()) ads->ShowInterstitial();
    // Level scenes sit 4 places after their number, so level 1 loads scene 5.
    plat::Engine::loadScene(plat::wrapAdd(id, 4));
}

RAGROOM_TYPE(Button_Select) {
    t.field("id_text", &Button_Select::id_text);
    t.field("GoldStars", &Button_Select::GoldStars);
    t.field("BlackFon", &Button_Select::BlackFon);
    t.field("id", &Button_Select::id);
    t.op("Dostup", &Button_Select::Dostup);
    t.op("Load", &Button_Select::Load);
}
