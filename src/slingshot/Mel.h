#pragma once
// A simpler projectile that hangs on a spring joint to an anchor body: the pointer drags it
// (up to `MaxDistance` from the anchor), and on release the spring flings it; a moment later the
// spring lets go, the projectile leaves after 5 s and the next one is put in its place.
#include "platform/core/Script.h"
#include "platform/physics/RigidBody.h"

class Mel : public plat::Script {
  public:
    plat::Ref<plat::RigidBody> ShootRigid;
    plat::Ref<plat::SceneObject> NextBird;
    plat::Ref<plat::SceneObject> BirdSpawnPos;
    float MaxDistance = 2;

    bool isHeld() const { return isPressed; }

    void start() override;
    void update() override;
    void onPointerDown() override;
    void onPointerUp() override;

  private:
    plat::Sequence LetGo();

    bool isPressed = false;
    plat::Ref<plat::RigidBody> BirdRigid;
};
