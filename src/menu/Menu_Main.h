#pragma once
// A panel switcher (the shop page against two menu pages) and scene loader: by index, restart,
// next scene.
#include "platform/core/Script.h"

class Menu_Main : public plat::Script {
public:
    plat::Ref<plat::SceneObject> Shop_P;
    plat::Ref<plat::SceneObject> Menu_P;
    plat::Ref<plat::SceneObject> Menu_P2;

    void LoadScene(int scene_Id);
    void Restart();
    void NextLevel();
    void Shop();
    void back();
};
