#pragma once
// Bursts into blood when the body hits something hard, or touches the layers 9 and 7, and sets
// the size range of the splats that follow.
#include "platform/core/Script.h"
#include "platform/core/Template.h"
#include "platform/physics/RigidBody.h"

class ParticleBloodSpawner : public plat::Script {
public:
    plat::Template m_BloodParticleTemplate;

    void start() override;
    void onCollisionEnter(const plat::Collision& c) override;

private:
    plat::Ref<plat::RigidBody> m_RigidBod;
};
