#pragma once
// The arena's payout: turns the coins of one hit (handed over in "Damage") into coins in the wallet
// and into this visit's running total.
#include "platform/core/Script.h"

class ScoreManagers : public plat::Script {
public:
    static inline plat::Ref<ScoreManagers> instance;

    void UpdateText();

    void awake() override;
    void start() override;
};

// Hands `coins` to the payout the way every weapon does: "Damage", then the payout call.
void payCoins(int coins);
