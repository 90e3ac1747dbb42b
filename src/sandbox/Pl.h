#pragma once
// The keyboard character: walks left and right with the "Horizontal" axis and jumps with Space
// while its feet touch the ground.
#include <vector>

#include "platform/core/Script.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Animator.h"

class Pl : public plat::Script {
public:
    plat::Ref<plat::Animator> anim;
    plat::Ref<plat::RigidBody> rb;
    float jumpForce = 0;
    float playerSpeed = 0;
    float positionRadius = 0.2f;
    int ground = 0;  // layer mask
    plat::Ref<plat::SceneObject> playerPos;

    void start() override;
    void update() override;

    bool onGround() const { return isOnGround; }

private:
    bool isOnGround = false;
    std::vector<plat::Collider*> overlap_;
};
