#pragma once
// The kick arena's handler for the end of a rewarded video: it grants what the video was asked
// for, as the pending keys tell: 400 coins, a character or an item, in that order of precedence.
#include "platform/core/Script.h"

class Reward_Checker : public plat::Script {
  public:
    // The video was watched to the end.
    void Close_Rewarded();
    // The video was closed early or never shown: the game goes on and the arena's pending requests
    // are dropped, so that no later video pays them.
    void Close_Skipped();

    void start() override;
};
