#include "menu/Menu_Main.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/TypeRegistry.h"

namespace {

void show(const plat::Ref<plat::SceneObject>& o, bool on) {
    if (plat::SceneObject* obj = o.get()) obj->setActive(on);
}

}  // namespace

void Menu_Main::LoadScene(int scene_Id) {
    if (scene_Id < 0 || scene_Id >= plat::Engine::instance().sceneCount()) {
        plat::Log::warnf("there is no scene {} to load (the game has {})", scene_Id, plat::Engine::instance().sceneCount());
        return;
    }
    plat::Engine::loadScene(scene_Id);
}

void Menu_Main::Restart() { LoadScene(scene()->buildIndex()); }

void Menu_Main::NextLevel() { LoadScene(scene()->buildIndex() + 1); }

void Menu_Main::Shop() {
    show(Shop_P, true);
    show(Menu_P, false);
    show(Menu_P2, false);
}

void Menu_Main::back() {
    show(Shop_P, false);
    show(Menu_P, true);
    show(Menu_P2, true);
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
