#pragma once
// Walks the stickman by pushing its legs one after the other while the "Horizontal" axis is held,
// and jumps by pushing both legs up when Space goes down. Every held frame starts a new pair of
// pushes, so several run side by side, a frame apart.
#include <string>

#include "platform/core/Script.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Animator.h"

class Movement : public plat::Script {
public:
    plat::Ref<plat::SceneObject> leftLeg;
    plat::Ref<plat::SceneObject> rightLeg;
    float speed = 2;
    float jumpHeight = 2;
    float legWait = 0.5f;

    void start() override;
    void update() override;

private:
    plat::Sequence MoveRight(float seconds);
    plat::Sequence MoveLeft(float seconds);
    // Walking force of this frame: speed x 1000 x the frame's game-time length.
    float stepForce() const;
    void show(const std::string& state);

    plat::Ref<plat::RigidBody> leftLegRB;
    plat::Ref<plat::RigidBody> rightLegRB;
    plat::Ref<plat::Animator> anim;
};
