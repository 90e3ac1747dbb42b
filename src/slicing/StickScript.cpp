/*
 * Waits for the blade's trigger, then trades the whole figure for its pieces. `onTriggerEnter`
 * takes the swipe from the blade and hands it to `Slice`, which scores first and then does the
 * visible part. The pieces inherit the figure's motion before the swipe pushes them.
 */
#include "slicing/StickScript.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SetActive.h"
#include "platform/core/TypeRegistry.h"
#include "slicing/Blade.h"
#include "slicing/GameManager.h"

void StickScript::awake() {
    // The pieces stay hidden until the cut, whatever state the scene gave them.
    plat::setActive(sliced, false);
    fruitBody = plat::Ref<plat::RigidBody>(gameObject()->getComponent<plat::RigidBody>());
    fruitCollider = plat::Ref<plat::Collider>(gameObject()->getComponent<plat::Collider>());
    std::vector<plat::ParticleSystem*> effects;
    gameObject()->getComponentsInChildren(effects, false);
    if (!effects.empty()) juiceEffect = plat::Ref<plat::ParticleSystem>(effects.front());
}

void StickScript::onTriggerEnter(plat::Collider& other) {
    if (other.gameObject()->tag != "Blade") return;
    if (Blade* blade = other.gameObject()->getComponent<Blade>())
        Slice(blade->Direction(), blade->transform().position(), blade->sliceForce);
}

void StickScript::Slice(plat::Vec3 direction, plat::Vec3 position, float force1) {
    // Without a game manager the figure is still cut, but nothing is scored.
    if (GameManager* game = GameManager::Instance.get()) game->IncreaseScore(points);
    if (plat::Collider* c = fruitCollider.get()) c->setEnabled(false);
    plat::setActive(whole, false);
    plat::setActive(sliced, true);
    if (plat::ParticleSystem* juice = juiceEffect.get()) juice->play();
    plat::SceneObject* pieces = sliced.get();
    if (pieces) {
        // A swipe of (1, 1) turns the pieces to 45 degrees, one of (0, -2) to -90.
        pieces->transform().setRotation(std::atan2(direction.y, direction.x) * plat::kRad2Deg);
        std::vector<plat::RigidBody*> bodies;
        pieces->getComponentsInChildren(bodies, false);
        // Without a body of its own the figure passes on zero velocity.
        const plat::Vec2 velocity = fruitBody ? fruitBody->velocity() : plat::Vec2{};
        // The impulse goes in at the blade's position times the same factor, as the game always
        // did: a far point that sets the pieces spinning.
        for (plat::RigidBody* body : bodies) {
            // Must come before the impulse, because setting the velocity afterwards would wipe it
            // out.
            body->setVelocity(velocity);
            // `direction` is the blade's movement in one frame and is not normalized, so a faster
            // swipe pushes harder: (0.3, 0) with a force of 5 gives an impulse of (1.5, 0).
            body->addForceAtPosition(direction.xy() * force1, position.xy() * force1, plat::ForceMode::Impulse);
        }
    }
    plat::Log::info("Add_Force");
}

RAGROOM_TYPE(StickScript) {
    t.field("whole", &StickScript::whole);
    t.field("sliced", &StickScript::sliced);
    t.field("Chaild", &StickScript::Chaild);
    t.field("points", &StickScript::points);
}
