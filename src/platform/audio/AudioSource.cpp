#include "platform/audio/AudioSource.h"

#include "platform/audio/Audio.h"

namespace plat {

void AudioSource::play() {
    if (!clip.empty()) Audio::playClip(clip.path, volume);
}

void AudioSource::awake() {
    if (playOnAwake) play();
}

}  // namespace plat
