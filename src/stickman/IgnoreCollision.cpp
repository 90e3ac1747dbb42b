/*
 * Registers collider pairs that the physics world is to ignore: the object's whole hierarchy at
 * start, and "Player" objects one at a time as they are touched.
 */
#include "stickman/IgnoreCollision.h"

#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

void IgnoreCollision::start() {
    std::vector<plat::Collider*> colliders;
    gameObject()->getComponentsInChildren(colliders, false);
    plat::PhysicsWorld& physics = scene()->physics();
    // Starting j at i + 1 takes each pair once and never pairs a collider with itself: 4 colliders
    // give 3 + 2 + 1 = 6 pairs.
    for (size_t i = 0; i < colliders.size(); ++i)
        for (size_t j = i + 1; j < colliders.size(); ++j) physics.ignoreCollision(*colliders[i], *colliders[j]);
}

// The pair is made only after a collision is reported, so the first touch still counts as one.
void IgnoreCollision::onCollisionEnter(const plat::Collision& c) {
    plat::SceneObject* other = c.gameObject();
    if (!other || other->tag != "Player") return;
    plat::Collider* mine = gameObject()->getComponent<plat::Collider>();
    plat::Collider* theirs = other->getComponent<plat::Collider>();
    // An object without a collider of its own has nothing to pair; there is nothing to ignore.
    if (mine && theirs) scene()->physics().ignoreCollision(*mine, *theirs);
}

RAGROOM_TYPE(IgnoreCollision) {}
