/*
 * Holds three operations meant to be called by name through the type registry. They share the
 * tool's `SelectMethod` flag and one list of objects, and a reference that resolves to null is
 * skipped.
 */
#include "sandbox/UISetting.h"

#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"

void UISetting::SelectOption() {
    if (SelectScale* tool = sc.get()) tool->SelectMethod = true;
}

void UISetting::disableFunk() {
    for (auto& ref : uiObjectDisable)
        if (plat::SceneObject* o = ref.get()) o->setActive(false);
    if (SelectScale* tool = sc.get()) tool->SelectMethod = false;
}

void UISetting::confirmfunk() {
    SelectScale* tool = sc.get();
    // With nothing selected the objects stay hidden, and `SelectMethod` keeps its value either
    // way.
    if (!tool || !tool->selections) return;
    for (auto& ref : uiObjectDisable)
        if (plat::SceneObject* o = ref.get()) o->setActive(true);
}

RAGROOM_TYPE(UISetting) {
    t.field("uiObjectDisable", &UISetting::uiObjectDisable);
    t.field("sc", &UISetting::sc);
    t.op("SelectOption", &UISetting::SelectOption);
    t.op("disableFunk", &UISetting::disableFunk);
    t.op("confirmfunk", &UISetting::confirmfunk);
}
