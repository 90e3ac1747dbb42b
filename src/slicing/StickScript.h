#pragma once
// A stickman the blade can cut: the first touch of the blade swaps the whole body for its pieces,
// turned along the swipe and pushed apart by it, plays the juice and scores its points. Once cut,
// its collider is off, so it is cut only once.
#include <vector>

#include "platform/core/Script.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleSystem.h"

class StickScript : public plat::Script {
public:
    plat::Ref<plat::SceneObject> whole;
    plat::Ref<plat::SceneObject> sliced;
    std::vector<plat::Ref<plat::RigidBody>> Chaild;
    plat::Ref<plat::RigidBody> fruitBody;
    int points = 1;

    void awake() override;
    void onTriggerEnter(plat::Collider& other) override;

private:
    void Slice(plat::Vec3 direction, plat::Vec3 position, float force1);

    plat::Ref<plat::Collider> fruitCollider;
    plat::Ref<plat::ParticleSystem> juiceEffect;
};
