/*
 * Each frame turns the horizontal axis into an animation and a sideways force, then tests for
 * ground with a small circle, then handles the jump. The ground test comes before the jump so that
 * Space is judged by this frame's contacts. The animator and body are each optional: without one,
 * the other still works.
 */
#include "sandbox/Pl.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

void Pl::start() {
    std::vector<plat::Collider*> own;
    gameObject()->getComponentsInChildren(own, true);
    // Visits each pair of the character's own colliders once, so that its parts do not collide
    // with each other.
    for (size_t a = 0; a < own.size(); ++a)
        for (size_t b = a + 1; b < own.size(); ++b) scene()->physics().ignoreCollision(*own[a], *own[b]);
}

void Pl::update() {
    const float h = plat::Input::axisRaw("Horizontal");
    const float dt = plat::Time::deltaTime();
    plat::RigidBody* body = rb.get();
    plat::Animator* a = anim.get();
    if (h != 0) {
        if (a) a->play(h > 0 ? "Walk" : "walkBack");
        // The force is scaled by frame time: a playerSpeed of 500 at 0.02 s pushes with 10.
        if (body) body->addForce({(h > 0 ? playerSpeed : -playerSpeed) * dt, 0});
    } else if (a) {
        a->play("Idle");
    }
    const plat::SceneObject* feet = playerPos.get();
    scene()->physics().overlapCircle((feet ? feet->transform() : transform()).position().xy(), positionRadius, overlap_,
                                     static_cast<unsigned>(ground));
    isOnGround = !overlap_.empty();
    if (isOnGround && plat::Input::keyDown("space")) {
        plat::Log::info("Jum");
        if (body) body->addForce({0, jumpForce * dt});
    }
}

RAGROOM_TYPE(Pl) {
    t.field("anim", &Pl::anim);
    t.field("rb", &Pl::rb);
    t.field("jumpForce", &Pl::jumpForce);
    t.field("playerSpeed", &Pl::playerSpeed);
    t.field("positionRadius", &Pl::positionRadius);
    t.field("ground", &Pl::ground);
    t.field("playerPos", &Pl::playerPos);
}
