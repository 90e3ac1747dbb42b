#pragma once
// The dotted path of the last shot: from a launch on, the projectile leaves a dot every
// `spacing` world units while it flies (for up to `maxSeconds`); the dots stay until the next
// launch starts a new path. A touch players of slingshot games expect, for aiming the next shot.
#include "platform/core/Ref.h"
#include "platform/core/Script.h"
#include "platform/render/LineRenderer.h"

class ShotTrail : public plat::Script {
  public:
    plat::Ref<plat::LineRenderer> line;
    float maxSeconds = 6;
    float spacing = 0.1f;  // where the path is sampled; the line's own spacing places the dots

    // Clears the previous path and follows `projectile` from where it stands.
    void Begin(plat::SceneObject* projectile);

    void fixedUpdate() override;

  private:
    plat::Ref<plat::SceneObject> projectile_;
    float elapsed_ = 0;
};
