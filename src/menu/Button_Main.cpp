#include "menu/Button_Main.h"

#include "menu/AdService.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"

void Button_Main::Load(int i) {
    // The load itself waits for the end of the frame, so asking for it first changes nothing but
    // this: a button naming a scene the game lacks loads nothing and shows no ad either.
    if (!plat::Engine::loadScene(i)) return;
    if (AdService* ads = AdService::instance.get()) ads->ShowInterstitial();
}

void Button_Main::Reload() { Load(plat::Engine::instance().activeSceneIndex()); }

RAGROOM_TYPE(Button_Main) {
    t.op("Load", &Button_Main::Load);
    t.op("Reload", &Button_Main::Reload);
}
