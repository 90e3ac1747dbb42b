#include "platform/audio/MixerLibrary.h"

#include <optional>
#include <string>

#include <SDL.h>

namespace plat {

namespace {

struct Opened {
    MixerLibrary functions;
    bool complete = false;
    std::string error;
};

template <typename Fn>
bool find(void* handle, Fn& fn, const char* name) {
    fn = reinterpret_cast<Fn>(SDL_LoadFunction(handle, name));
    return fn != nullptr;
}

// The handle is never closed: the audio device, and the mixer with it, lives until the process ends.
Opened open() {
    Opened o;
    void* handle = SDL_LoadObject(RAGROOM_MIXER_LIBRARY);
    MixerLibrary& m = o.functions;
    o.complete = handle && find(handle, m.openAudio, "Mix_OpenAudio") &&
                 find(handle, m.allocateChannels, "Mix_AllocateChannels") && find(handle, m.loadWavRw, "Mix_LoadWAV_RW") &&
                 find(handle, m.freeChunk, "Mix_FreeChunk") && find(handle, m.playChannelTimed, "Mix_PlayChannelTimed") &&
                 find(handle, m.playing, "Mix_Playing") && find(handle, m.haltChannel, "Mix_HaltChannel") &&
                 find(handle, m.volume, "Mix_Volume") && find(handle, m.pause, "Mix_Pause") &&
                 find(handle, m.resume, "Mix_Resume")
#if SDL_MIXER_VERSION_ATLEAST(2, 6, 0)
                 && find(handle, m.masterVolume, "Mix_MasterVolume")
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
