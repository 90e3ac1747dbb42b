#include "platform/audio/MixerLibrary.h"

#include <SDL.h>

#include <optional>
#include <string>

#include "platform/core/LoadedFunction.h"

namespace plat {

namespace {

struct Opened {
    MixerLibrary functions;
    bool complete = false;
    std::string error;
};

// The handle is never closed: the audio device, and the mixer with it, lives until the process ends.
Opened open() {
    Opened o;
    void* handle = SDL_LoadObject(RAGROOM_MIXER_LIBRARY);
    MixerLibrary& m = o.functions;
    o.complete = handle && loadFunction(handle, m.openAudio, "Mix_OpenAudio") &&
                 loadFunction(handle, m.allocateChannels, "Mix_AllocateChannels") &&
                 loadFunction(handle, m.loadWavRw, "Mix_LoadWAV_RW") &&
                 loadFunction(handle, m.freeChunk, "Mix_FreeChunk") &&
                 loadFunction(handle, m.playChannelTimed, "Mix_PlayChannelTimed") &&
                 loadFunction(handle, m.playing, "Mix_Playing") &&
                 loadFunction(handle, m.haltChannel, "Mix_HaltChannel") &&
                 loadFunction(handle, m.volume, "Mix_Volume") && loadFunction(handle, m.pause, "Mix_Pause") &&
                 loadFunction(handle, m.resume, "Mix_Resume")
#if SDL_MIXER_VERSION_ATLEAST(2, 6, 0)
                 && loadFunction(handle, m.masterVolume, "Mix_MasterVolume")
#endif
        ;
    if (!o.complete) o.error = SDL_GetError();
    return o;
}

}  // namespace

const MixerLibrary* MixerLibrary::get() {
    static std::optional<Opened> opened;
    if (!opened) opened = open();
    if (opened->complete) return &opened->functions;
    SDL_SetError("cannot open %s: %s", RAGROOM_MIXER_LIBRARY, opened->error.c_str());
    return nullptr;
}

}  // namespace plat
