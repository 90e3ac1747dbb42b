#pragma once
// The toolbar around the selection tool: switches the tool on and off and hides or shows other
// interface objects meanwhile.
#include <vector>

#include "platform/core/Script.h"
#include "sandbox/SelectScale.h"

class UISetting : public plat::Script {
public:
    std::vector<plat::Ref<plat::SceneObject>> uiObjectDisable;
    plat::Ref<SelectScale> sc;

    void SelectOption();
    void disableFunk();
    void confirmfunk();
};
