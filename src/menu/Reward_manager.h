#pragma once
// The handler for the end of a rewarded video in scenes with weapon countdowns and boosts: it
// unlocks the weapon that waited for its video and counts the video towards the boost option that
// waits for it.
#include "platform/render/ParticleSystem.h"
#include "platform/core/Script.h"

class Reward_manager : public plat::Script {
  public:
    plat::Ref<plat::ParticleSystem> ima;

    // The video was watched to the end.
    void Close_Video_Ads();
    // The video was closed early or never shown: the pending weapon and boost requests are dropped,
    // so that no later video grants them.
    void Close_Skipped();

  private:
    void grantPendingWeapon();
    void countBoostVideo();
};
