#pragma once
// Plays the walk animation when asked (bound to an animation event or a button).
#include "platform/render/Animator.h"
#include "platform/core/Script.h"

class animScript : public plat::Script {
public:
    plat::Ref<plat::Animator> anim;

    void FunkAnimSwitch(float ignored);

    void start() override;
};
