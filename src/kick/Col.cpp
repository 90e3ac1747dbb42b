#include "kick/Col.h"

#include "platform/Collider.h"
#include "platform/SceneObject.h"
#include "platform/TypeRegistry.h"

void Col::onCollisionStay(const plat::Collision&) { startSequence(switchOffSoon()); }

plat::Sequence Col::switchOffSoon() {
    co_await plat::nextFrame();
    co_await plat::gameSeconds(0.1);
    if (auto* box = gameObject()->getComponent<plat::BoxCollider>()) box->setEnabled(false);
}

RAGROOM_TYPE(Col) {}
