#pragma once
// A level button of the level-select screen: its number, up to three stars, and the dark cover
// while the level is locked. Level 1 is always open; a level opens when the one before it is won,
// and a won level stays open. Progress is read from the save store's presence keys.
#include <cstdint>
#include <vector>

#include "platform/core/Script.h"
#include "platform/ui/UiText.h"

class Button_Select : public plat::Script {
  public:
    plat::Ref<plat::UiText> id_text;
    std::vector<plat::Ref<plat::SceneObject>> GoldStars;
    plat::Ref<plat::SceneObject> BlackFon;
    int32_t id = 0;

    void Dostup();
    void Load();

    void start() override;

  private:
    void showStars(int count);
};
