/*
 * Fills a table of SDL_mixer function pointers by symbol name, which Audio fetches when it opens
 * the device and makes its mixer calls through.
 */
#include "platform/audio/MixerLibrary.h"

#include "platform/core/LoadedFunction.h"

namespace plat {

// The audio device, and the mixer with it, lives until the process ends.
const MixerLibrary* MixerLibrary::get() {
    return openLibraryOnce<MixerLibrary>(RAGROOM_MIXER_LIBRARY, [](void* handle, MixerLibrary& m) {
        // The chain stops at the first symbol not found and yields false. Mix_MasterVolume is
        // required only when the headers are 2.6.0 or newer, matching the member's own condition;
        // a function added to the class needs a line here too, or its pointer stays null.
        return loadFunction(handle, m.openAudio, "Mix_OpenAudio") &&
               loadFunction(handle, m.allocateChannels, "Mix_AllocateChannels") &&
               loadFunction(handle, m.loadWavRw, "Mix_LoadWAV_RW") && loadFunction(handle, m.freeChunk, "Mix_FreeChunk") &&
               loadFunction(handle, m.playChannelTimed, "Mix_PlayChannelTimed") &&
               loadFunction(handle, m.playing, "Mix_Playing") && loadFunction(handle, m.haltChannel, "Mix_HaltChannel") &&
               loadFunction(handle, m.volume, "Mix_Volume") && loadFunction(handle, m.pause, "Mix_Pause") &&
               loadFunction(handle, m.resume, "Mix_Resume")
#if SDL_MIXER_VERSION_ATLEAST(2, 6, 0)
               && loadFunction(handle, m.masterVolume, "Mix_MasterVolume")
#endif
            ;
    });
}

}  // namespace plat
