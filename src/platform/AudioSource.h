#pragma once
// Plays a sound clip. Sound never blocks the game: with no audio device it stays silent.
#include "platform/FieldCodec.h"
#include "platform/Script.h"

namespace plat {

class AudioSource : public Script {
public:
    AssetPath clip;
    float volume = 1;
    bool playOnAwake = false;

    void play();
    void awake() override;
};

}  // namespace plat
