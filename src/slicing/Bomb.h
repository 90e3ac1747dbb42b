#pragma once
// A thrown bomb: cut by the blade, it plays its explosion, and a moment later (in real time, so a
// paused game still ends) it ends the slicing game.
#include "platform/core/Script.h"
#include "platform/render/Animator.h"

class Bomb : public plat::Script {
public:
    plat::Ref<plat::Animator> part;

    void onTriggerEnter(plat::Collider& other) override;

private:
    plat::Sequence num();
};
