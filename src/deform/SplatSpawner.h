#pragma once
// On the blood particle system: wherever a particle hits a collider, leaves a splat for 3 s,
// sunk a little into the surface.
#include <vector>

#include "platform/core/Script.h"
#include "platform/core/Template.h"
#include "platform/render/ParticleSystem.h"

class SplatSpawner : public plat::Script {
public:
    plat::Template m_splatTemplate;
    static constexpr float kSplatLifetime = 3;

    void start() override;
    void onParticleCollision(plat::SceneObject& other) override;

private:
    plat::Ref<plat::ParticleSystem> part;
    std::vector<plat::ParticleCollisionEvent> collisionEvents;
};
