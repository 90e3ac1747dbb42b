#pragma once
// Makes a jelly wobble when it is hit: each hard contact pushes the jelly's vertices away from the
// contact point with `strength` times the contact's speed (SpriteDeformer2.AddDeformingForce).
#include "platform/core/Script.h"

class DeformOnHit : public plat::Script {
public:
    float strength = 60;
    float minSpeed = 1;

    void onCollisionEnter(const plat::Collision& c) override;
};
