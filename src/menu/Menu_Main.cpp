/*
 * Loads scenes by index and flips visibility between the shop panel and the two menu panels.
 * Restart and NextLevel work out their index from the active scene and go through LoadScene, while
 * Shop and back are mirror images of each other.
 */
#include "menu/Menu_Main.h"

#include "platform/core/Engine.h"
#include "platform/core/SetActive.h"
#include "platform/core/TypeRegistry.h"

void Menu_Main::LoadScene(int scene_Id) { plat::Engine::loadScene(scene_Id); }

void Menu_Main::Restart() { LoadScene(plat::Engine::instance().activeSceneIndex()); }

// From scene 3 this asks for 4. After the last scene the index names none, and loadScene loads
// nothing.
void Menu_Main::NextLevel() { LoadScene(plat::Engine::instance().activeSceneIndex() + 1); }

void Menu_Main::Shop() {
    plat::setActive(Shop_P, true);
    plat::setActive(Menu_P, false);
    plat::setActive(Menu_P2, false);
}

void Menu_Main::back() {
    plat::setActive(Shop_P, false);
    plat::setActive(Menu_P, true);
    plat::setActive(Menu_P2, true);
}

RAGROOM_TYPE(Menu_Main) {
    t.field("Shop_P", &Menu_Main::Shop_P);
    t.field("Menu_P", &Menu_Main::Menu_P);
    t.field("Menu_P2", &Menu_Main::Menu_P2);
    t.op("LoadScene", &Menu_Main::LoadScene);
    t.op("Restart", &Menu_Main::Restart);
    t.op("NextLevel", &Menu_Main::NextLevel);
    t.op("Shop", &Menu_Main::Shop);
    t.op("back", &Menu_Main::back);
}
