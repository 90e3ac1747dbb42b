#pragma once
// A target for the sandbox's bullets: loses health when hit, shows it on its label, and is gone
// at the end of the frame in which its health is 0 or below.
#include "platform/core/Script.h"
#include "platform/ui/UiText.h"

class Enemy : public plat::Script {
public:
    int health = 10;
    plat::Ref<plat::UiText> HealthText;

    void update() override;
    void TakeDamage(int damage);
};
