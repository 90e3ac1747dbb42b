#pragma once
// Plays a sound clip. Sound never blocks the game: with no audio device it stays silent.
#include "platform/core/FieldCodec.h"
#include "platform/core/Script.h"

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
