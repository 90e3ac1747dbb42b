/*
 * Each contact callback starts its own delayed switch-off, and overlapping ones are harmless
 * because they just disable the same collider again.
 */
#include "kick/Col.h"

#include "platform/physics/Collider.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"

void Col::onCollisionStay(const plat::Collision&) { startSequence(switchOffSoon()); }

plat::Sequence Col::switchOffSoon() {
    co_await plat::nextFrame();
    co_await plat::gameSeconds(0.1);
    if (auto* box = gameObject()->getComponent<plat::BoxCollider>()) box->setEnabled(false);
}

RAGROOM_TYPE(Col) {}
