#pragma once
// SDL_mixer, opened at run time instead of linked. With the codec libraries it pulls in it is a
// fifth of the libraries the dynamic linker would otherwise map and bind before main, on the way
// to the first frame: preload() opens it on a thread of its own as the program starts, and the
// audio waits for it only when it opens.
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

    // Starts opening the library on a thread of its own; once is enough, later calls do nothing.
    static void preload();
    // The library with every function found (waiting for preload, or opening it now), or null
    // with SDL_GetError saying why. Main thread only.
    static const MixerLibrary* get();
};

}  // namespace plat
