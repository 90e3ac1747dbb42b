/*
 * Both buttons load a scene by index: menu() takes index 0, Restart() whichever scene is active at
 * the time.
 */
#include "stickman/Main_Buttom.h"

#include "platform/core/Engine.h"
#include "platform/core/TypeRegistry.h"

void Main_Buttom::menu() { plat::Engine::loadScene(0); }

void Main_Buttom::Restart() { plat::Engine::loadScene(plat::Engine::instance().activeSceneIndex()); }

RAGROOM_TYPE(Main_Buttom) {
    t.op("menu", &Main_Buttom::menu);
    t.op("Restart", &Main_Buttom::Restart);
}
