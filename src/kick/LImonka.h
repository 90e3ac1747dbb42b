#pragma once
// The grenade: damages the target without paying, and throws out four fragments for every body
// it pushes.
#include "platform/render/Animator.h"
#include "platform/core/Script.h"
#include "platform/core/Template.h"

class LImonka : public plat::Script {
public:
    float radio = 2;
    float forceExplosion = 500;
    float timeBtwshots = 2;
    int damag = 10;
    plat::Template LimonkaObj;
    plat::Ref<plat::Animator> anim;

    void start() override;
    void update() override;

private:
    plat::Sequence startExplosion();
    void Explosion();
    bool isExpl = false;
};
