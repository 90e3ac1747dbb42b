#pragma once
// The game's sound output over SDL_mixer: clips cached by path, one-shots, global pause and volume.
#include <cstdint>
#include <string>

#include "platform/core/Math.h"

namespace plat {

class Audio {
public:
    static bool open();  // false when there is no audio device; the game then runs silent
    // Leaves the device to open on the first sound asked for, or at open(), whichever comes first:
    // the program opens it once its first frame is on screen, so loading the mixer and starting the
    // device's thread do not hold that frame up, and a sound asked for before then is still heard.
    static void openOnFirstSound();
    static bool isOpen();
    // Stops every sound and frees the clips at once, without waiting for the device: it stays
    // open, silent, until the process ends (so the program quits SDL without its audio part), and
    // open() takes it back.
    static void close();
    static void playClip(const std::string& assetPath, float volume = 1);
    // Plays on behalf of one source: the sound that source started last (`ticket`, from its
    // previous call) is cut off first if it still plays; `ticket` then names the new sound.
    struct Ticket {
        int channel = -1;
        uint64_t serial = 0;
    };
    static void playClipRestarting(const std::string& assetPath, float volume, Ticket& ticket);
    // Every clip asked for so far by path, silent runs included (no device, paused); tests and
    // developer tools read what the game meant to play.
    static long requestsFor(const std::string& assetPath);
    static void playClipAtPoint(const std::string& assetPath, Vec3 point, float volume = 1);
    static void setPaused(bool paused);
    static bool paused();
    static void setMasterVolume(float volume);  // 0..1
    static float masterVolume();
};

}  // namespace plat
