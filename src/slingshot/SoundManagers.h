#pragma once
// Plays the slingshot's and the projectiles' clips through their own audio sources.
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Script.h"

class SoundManagers : public plat::Script {
  public:
    static inline plat::Ref<SoundManagers> instance;

    void PlayClip(const plat::AssetPath& clip, plat::AudioSource* source);
    // One of `clips`, drawn uniformly with the game's random source.
    void PlayRandomClip(const std::vector<plat::AssetPath>& clips, plat::AudioSource* source);

    void awake() override;
};
