/*
 * Polls the keyboard once per frame and turns a back press into a click on the first listed button
 * that still exists, is interactable and is active in the hierarchy.
 */
#include "menu/BackKey.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"

void BackKey::update() {
    if (!plat::Input::keyDown("escape") && !plat::Input::keyDown("ac back")) return;
    for (const auto& b : buttons) {
        plat::UiButton* button = b.get();
        if (!button || !button->interactable || !button->gameObject()->activeInHierarchy()) continue;
        plat::Log::infof("back key: {}", button->gameObject()->path());
        button->click();
        // Stopping after one click keeps a single press from closing several panels.
        return;
    }
}

RAGROOM_TYPE(BackKey) { t.field("buttons", &BackKey::buttons); }
