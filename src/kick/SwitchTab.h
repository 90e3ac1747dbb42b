#pragma once
// Tabs of the inventory: one page shown at a time.
#include <vector>

#include "platform/core/Script.h"

class SwitchTab : public plat::Script {
public:
    std::vector<plat::Ref<plat::SceneObject>> bt;

    void SwitchTb(int index);
};
