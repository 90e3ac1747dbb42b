/*
 * Takes a bird from waiting through launch and flight to its first contact. `awake` and `start`
 * put it at rest, `LaunchBird` wakes its physics and starts `num`, and `fixedUpdate` turns it
 * along its velocity until `onCollisionEnter` ends that. The main body and the bodies in
 * `child_Obg` are launched with the same impulse.
 */
#include "slingshot/AngryBird.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"
#include "slingshot/SoundManagers.h"

namespace {

// Gives null both for a missing part and for a part without a polygon collider, so callers need
// one test.
plat::PolygonCollider* partCollider(const plat::Ref<plat::RigidBody>& part) {
    plat::RigidBody* body = part.get();
    return body ? body->gameObject()->getComponent<plat::PolygonCollider>() : nullptr;
}

}  // namespace

void AngryBird::awake() {
    _rb = plat::Ref<plat::RigidBody>(gameObject()->getComponent<plat::RigidBody>());
    _boxCollider = plat::Ref<plat::BoxCollider>(gameObject()->getComponent<plat::BoxCollider>());
    _audioSource = plat::Ref<plat::AudioSource>(gameObject()->getComponent<plat::AudioSource>());
    for (const auto& part : child_Obg)
        if (plat::PolygonCollider* c = partCollider(part)) c->setEnabled(false);
}

void AngryBird::start() {
    if (plat::BoxCollider* box = _boxCollider.get()) box->setEnabled(false);
    // `LaunchBird` must come after `start`, or this would make a bird in flight kinematic again.
    if (plat::RigidBody* rb = _rb.get()) rb->setKinematic(true);
}

void AngryBird::LaunchBird(plat::Vec2 direction, float force) {
    if (plat::BoxCollider* box = _boxCollider.get()) box->setEnabled(true);
    // The added 5 is a base push: direction (0.6, 0.8) with force 10 gives (9, 12), and force 0
    // still gives (3, 4).
    const plat::Vec2 impulse = direction * (force + 5);
    if (plat::RigidBody* rb = _rb.get()) {
        // A kinematic body does not respond to forces, so this has to precede the impulse.
        rb->setKinematic(false);
        rb->addForce(impulse, plat::ForceMode::Impulse);
    }
    for (const auto& part : child_Obg)
        if (plat::RigidBody* body = part.get()) body->addForce(impulse, plat::ForceMode::Impulse);
    _hasBeenLaunch = true;
    _shouldFaceVelDirection = true;
    startSequence(num());
}

plat::Sequence AngryBird::num() {
    // The parts fly their first 0.1 s of game time with their colliders still off.
    co_await plat::gameSeconds(0.1);
    for (const auto& part : child_Obg) {
        if (plat::PolygonCollider* c = partCollider(part)) {
            c->setEnabled(true);
            plat::Log::infof("{}: collider of {} on", gameObject()->name, c->gameObject()->name);
        }
    }
}

void AngryBird::fixedUpdate() {
    if (!_hasBeenLaunch || !_shouldFaceVelDirection) return;
    if (plat::RigidBody* rb = _rb.get()) {
        const plat::Vec2 v = rb->velocity();
        // At zero velocity there is no direction to face, so the last rotation is kept.
        if (v.x != 0 || v.y != 0) transform().setRotation(plat::angleDeg(v));
    }
}

void AngryBird::onCollisionEnter(const plat::Collision&) {
    _shouldFaceVelDirection = false;
    if (SoundManagers* sounds = SoundManagers::instance.get()) sounds->PlayClip(_hitClip, _audioSource.get());
    setEnabled(false);
}

RAGROOM_TYPE(AngryBird) {
    t.field("_hitClip", &AngryBird::_hitClip);
    t.field("child_Obg", &AngryBird::child_Obg);
}
