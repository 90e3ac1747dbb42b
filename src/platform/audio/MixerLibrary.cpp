#include "platform/audio/MixerLibrary.h"

#include <future>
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

struct State {
    std::future<Opened> preloading;
    std::optional<Opened> opened;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void MixerLibrary::preload() {
    State& s = state();
    if (s.preloading.valid() || s.opened) return;
    s.preloading = std::async(std::launch::async, [] {
        Opened o = open();
        SDL_TLSCleanup();  // SDL's error text of this thread: SDL frees it only for threads it made
        return o;
    });
}

const MixerLibrary* MixerLibrary::get() {
    State& s = state();
    if (!s.opened) s.opened = s.preloading.valid() ? s.preloading.get() : open();
    if (s.opened->complete) return &s.opened->functions;
    SDL_SetError("cannot open %s: %s", RAGROOM_MIXER_LIBRARY, s.opened->error.c_str());
    return nullptr;
}

}  // namespace plat
