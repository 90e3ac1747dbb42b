/*
 * Routes focus and pause events, whose flags have opposite meanings, into one switch that sets the
 * audio pause and the master volume together.
 */
#include "menu/FocusSoundController.h"

#include "platform/audio/Audio.h"
#include "platform/core/TypeRegistry.h"

void FocusSoundController::onAppFocus(bool hasFocus) { setSilenced(!hasFocus); }

void FocusSoundController::onAppPause(bool isPaused) { setSilenced(isPaused); }

void FocusSoundController::setSilenced(bool silenced) {
    plat::Audio::setPaused(silenced);
    plat::Audio::setMasterVolume(silenced ? 0.0f : 1.0f);
}

RAGROOM_TYPE(FocusSoundController) {}
