/*
 * Turns one press into one deletion: `Arm` flips the armed state, and `update` uses it up on the
 * next press. Finding and removing the body is left to the drag tool, while the puff and sound are
 * played here.
 */
#include "kick/ClearTool.h"

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/SetActive.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/render/ParticleSystem.h"

void ClearTool::start() { setArmed(false); }

void ClearTool::Arm() { setArmed(!armed); }

void ClearTool::setArmed(bool on) {
    armed = on;
    plat::setActive(armedGlow, on);
}

void ClearTool::update() {
    // The press that armed the tool was released on the button; only a later press deletes.
    if (!armed || !plat::Input::pointerDown()) return;
    // Disarms before the lookups, so a press that finds no body also uses up the arming.
    setArmed(false);
    mouseMove* tool = drag.get();
    if (!tool) return;
    const plat::SceneObject* target = tool->bodyUnderPointer();
    if (!target) return;
    // The position and name are read before `Clear` removes the body, since the effects need its
    // place afterwards.
    const plat::Vec3 at = target->transform().position();
    plat::Log::infof("cleared {}", target->name);
    tool->Clear();
    if (plat::SceneObject* fx = puff.get()) {
        fx->transform().setPosition({at.x, at.y, 0});
        if (auto* particles = fx->getComponent<plat::ParticleSystem>()) particles->play();
    }
    if (!sound.empty()) plat::Audio::playClipAtPoint(sound.path, at);
}

RAGROOM_TYPE(ClearTool) {
    t.field("drag", &ClearTool::drag);
    t.field("armedGlow", &ClearTool::armedGlow);
    t.field("puff", &ClearTool::puff);
    t.field("sound", &ClearTool::sound);
    t.op("Arm", &ClearTool::Arm);
}
