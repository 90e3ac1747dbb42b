/*
 * Starts the source's clip through Audio, passing the ticket that lets a replay cut off its own
 * previous sound.
 */
#include "platform/audio/AudioSource.h"

namespace plat {

void AudioSource::play() {
    if (clip.empty()) return;
    ++plays_;
    Audio::playClipRestarting(clip.path, volume, ticket_);
}

void AudioSource::awake() {
    if (playOnAwake) play();
}

}  // namespace plat
