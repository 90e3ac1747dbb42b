#pragma once
// The game's sound output over SDL_mixer: clips cached by path, one-shots, global pause and volume.
#include <string>

#include "platform/core/Math.h"

namespace plat {

class Audio {
public:
    static bool open();  // false when there is no audio device; the game then runs silent
    static void close();
    static void playClip(const std::string& assetPath, float volume = 1);
    static void playClipAtPoint(const std::string& assetPath, Vec3 point, float volume = 1);
    static void setPaused(bool paused);
    static bool paused();
    static void setMasterVolume(float volume);  // 0..1
    static float masterVolume();
};

}  // namespace plat
