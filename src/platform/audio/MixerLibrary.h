#pragma once
// SDL_mixer, opened when the audio opens instead of linked. With the codec libraries it pulls in
// it is a fifth of the libraries the dynamic linker would otherwise map before main, and each of
// them would lengthen every symbol lookup of the program's start; opened on its own (RTLD_LOCAL)
// they only serve the mixer. (Opening it on a thread of its own gains nothing: the loader's lock
// then holds up the main thread's next thread start or library load for as long.)
#include <SDL_mixer.h>

namespace plat {

class MixerLibrary {
public:
    // The functions the game calls, with SDL_mixer's own signatures.
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) loadWavRw = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) playChannelTimed = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_Pause) pause = nullptr;
    decltype(&Mix_Resume) resume = nullptr;
#if SDL_MIXER_VERSION_ATLEAST(2, 6, 0)
    decltype(&Mix_MasterVolume) masterVolume = nullptr;
#endif

    // The library with every function found (opened on the first call), or null with
    // SDL_GetError saying why.
    static const MixerLibrary* get();
};

}  // namespace plat
