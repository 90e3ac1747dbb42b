/*
 * Saves the index of a chosen character and brings that character into the game. take_Pers() lets
 * chooseEntry() refuse a locked or invalid entry, then writes "Pers_ID" and calls Play(), which
 * reads the index back from the save. Play() therefore also works alone, with an earlier choice.
 */
#include "unlocks/ArenaCharacterPanel.h"

#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SetActive.h"

void ArenaCharacterPanel::prepareCharacters() { switchCharactersOff(); }

void ArenaCharacterPanel::switchCharactersOff() {
    for (const auto& character : Person) plat::setActive(character, false);
}

void ArenaCharacterPanel::take_Pers(int id) {
    if (!chooseEntry(id)) return;
    plat::SaveStore::shared().setInt("Pers_ID", id);
    Play();
}

void ArenaCharacterPanel::Play() {
    plat::setActive(Game_UI, true);
    plat::setActive(Choice_UI, false);
    const int id = plat::SaveStore::shared().getInt("Pers_ID");
    switchCharactersOff();
    // The saved index may lie outside this panel's list: with 3 characters, index 3 shows none.
    plat::SceneObject* chosen =
        id >= 0 && id < static_cast<int>(Person.size()) ? Person[static_cast<size_t>(id)].get() : nullptr;
    if (!chosen) {
        plat::Log::warnf(
            "{}: \"Pers_ID\" {} names no character of this panel (it has {}); no character is shown",
            gameObject()->path(), id, Person.size());
        return;
    }
    chosen->setActive(true);
}
