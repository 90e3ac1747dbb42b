/*
 * Plays clips on whichever source the caller passes; a random choice ends in the same `PlayClip`.
 */
#include "slingshot/SoundManagers.h"

#include "platform/core/Random.h"
#include "platform/core/TypeRegistry.h"

void SoundManagers::awake() {
    if (!instance) instance = plat::Ref<SoundManagers>(this);
}

void SoundManagers::PlayClip(const plat::AssetPath& clip, plat::AudioSource* source) {
    if (!source) return;
    // The slingshot passes one source for both sounds, so its release clip replaces the pull clip.
    source->setClip(clip);
    source->play();
}

void SoundManagers::PlayRandomClip(const std::vector<plat::AssetPath>& clips, plat::AudioSource* source) {
    if (!source || clips.empty()) return;
    // Relies on the upper bound being left out: three clips need an index from 0 to 2.
    PlayClip(clips[static_cast<size_t>(plat::Random::range(0, static_cast<int>(clips.size())))], source);
}

RAGROOM_TYPE(SoundManagers) {}
