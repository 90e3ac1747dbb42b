#include "slicing/Bomb.h"

#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "slicing/GameManager.h"

void Bomb::onTriggerEnter(plat::Collider& other) {
    if (other.gameObject()->tag != "Blade") return;
    // The animation player waits switched off on its own object, which also carries the bang.
    if (plat::Animator* a = part.get()) {
        a->gameObject()->setActive(true);
        a->setEnabled(true);
    }
    startSequence(num());
}

plat::Sequence Bomb::num() {
    co_await plat::nextFrame();
    co_await plat::realSeconds(0.6);
    if (auto* c = gameObject()->getComponent<plat::Collider>()) c->setEnabled(false);
    if (GameManager* game = GameManager::Instance.get()) game->Explode();
}

RAGROOM_TYPE(Bomb) { t.field("part", &Bomb::part); }
