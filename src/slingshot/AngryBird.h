#pragma once
// A projectile of the slingshot. It waits on the pouch with no physics (kinematic, colliders off),
// takes the launch impulse, faces its flight direction, and at its first contact plays its hit
// sound and stops being a projectile: its script is switched off for good (the object, its body
// and colliders stay as plain physics), so no later contact reaches it.
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Script.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

class AngryBird : public plat::Script {
  public:
    plat::AssetPath _hitClip;
    std::vector<plat::Ref<plat::RigidBody>> child_Obg;

    void LaunchBird(plat::Vec2 direction, float force);
    plat::Sequence num();
    bool hasBeenLaunched() const { return _hasBeenLaunch; }

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onCollisionEnter(const plat::Collision& c) override;

  private:
    plat::Ref<plat::RigidBody> _rb;
    plat::Ref<plat::BoxCollider> _boxCollider;
    bool _hasBeenLaunch = false;
    bool _shouldFaceVelDirection = false;
    plat::Ref<plat::AudioSource> _audioSource;
};
