#pragma once
// A character panel of the kick arena, which is also the arena's character choice screen: choosing
// an open character stores it under "Pers_ID", swaps the choice interface for the game interface
// and switches that character on. The characters are objects of the arena; only the chosen one is
// active.
#include <vector>

#include "unlocks/CharacterPanel.h"

class ArenaCharacterPanel : public CharacterPanel {
  public:
    std::vector<plat::Ref<plat::SceneObject>> Person;
    plat::Ref<plat::SceneObject> Game_UI;
    plat::Ref<plat::SceneObject> Choice_UI;

    void take_Pers(int id);
    void Play();

  protected:
    void prepareCharacters() override;

  private:
    void switchCharactersOff();
};

template <typename T>
void describeArenaCharacterPanel(plat::TypeBuilder<T>& t) {
    describeUnlockPanel(t);
    t.field("Person", &ArenaCharacterPanel::Person);
    t.field("Game_UI", &ArenaCharacterPanel::Game_UI);
    t.field("Choice_UI", &ArenaCharacterPanel::Choice_UI);
    t.op("Dostup", &T::Dostup);
    t.op("Dostup_buy", &T::Dostup_buy);
    t.op("Buy_Pers", &T::Buy_Pers);
    t.op("ClosePanel", &T::ClosePanel);
    t.op("take_Pers", &T::take_Pers);
    t.op("Play", &T::Play);
}
