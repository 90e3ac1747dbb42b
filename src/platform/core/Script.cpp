/*
 * Passes a script's sequence calls to its scene's scheduler, with the script as owner, and turns
 * switches of the script or its object into enable and disable hooks. Until awoken_ is set, a
 * change of the enabled flag calls no hook, and the first activation goes to the scene's wake().
 */
#include "platform/core/Script.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace plat {

Script::Script() = default;

Script& Script::operator=(const Script& other) {
    Component::operator=(other);
    awoken_ = other.awoken_;
    started_ = other.started_;
    stayHooks_ = other.stayHooks_;
    frameHooks_ = other.frameHooks_;
    return *this;
}

Script::~Script() = default;

SequenceHandle Script::startSequence(Sequence sequence) {
    // A sequence started on an object that is switched off would never run; the owner decides.
    if (!scene() || !gameObject()->activeInHierarchy()) return {};
    return scene()->scheduler().start(this, std::move(sequence));
}

void Script::stopSequence(SequenceHandle& handle) {
    if (handle && scene()) scene()->scheduler().stop(handle);
    handle = {};
}

void Script::stopAllSequences() {
    if (scene()) scene()->scheduler().stopAllOf(this);
}

bool Script::isSequenceRunning(SequenceHandle handle) const {
    return handle && scene() && scene()->scheduler().isRunning(handle);
}

void Script::onEnabledChanged(bool on) {
    if (!awoken_) return;
    if (on) {
        onEnable();
        if (!started_) scene()->queueStart(*this);
    } else {
        // Unlike switching the object off, this leaves the script's sequences running.
        onDisable();
    }
}

void Script::onActivationChanged(bool active) {
    if (active) {
        if (!awoken_) {
            scene()->wake(*this);
            return;
        }
        if (enabled()) {
            onEnable();
            if (!started_) scene()->queueStart(*this);
        }
    } else {
        if (awoken_ && enabled()) onDisable();
        // Comes after onDisable(), so that hook can still find its sequences running, and applies
        // to disabled scripts as well.
        stopAllSequences();
    }
}

}  // namespace plat
