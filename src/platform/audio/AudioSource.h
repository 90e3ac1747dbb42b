#pragma once
// Plays a sound clip. Sound never blocks the game: with no audio device it stays silent. A source
// plays one sound at a time: playing again restarts it with the current clip.
#include "platform/audio/Audio.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Script.h"

namespace plat {

class AudioSource : public Script {
public:
    AssetPath clip;
    float volume = 1;
    bool playOnAwake = false;

    void setClip(const AssetPath& c) { clip = c; }
    void play();
    // Times `play` was asked for with a clip set, silent runs included.
    int playCount() const { return plays_; }
    void awake() override;

private:
    Audio::Ticket ticket_;
    int plays_ = 0;
};

}  // namespace plat
