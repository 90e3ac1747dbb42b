/*
 * Passes the clip and its volume to Audio, on request or at awake, and ignores an empty clip.
 */
#include "platform/AudioSource.h"

#include "platform/Audio.h"

namespace plat {

void AudioSource::play() {
    if (!clip.empty()) Audio::playClip(clip.path, volume);
}

void AudioSource::awake() {
    if (playOnAwake) play();
}

}  // namespace plat
