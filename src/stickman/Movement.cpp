/*
 * Each update reads the horizontal axis, shows the matching animation and starts a coroutine that
 * pushes one leg, waits, then pushes the other. The bodies and animator found in start() are what
 * every push and animation call uses. The jump is tested apart from walking, so it works in either
 * state.
 */
#include "stickman/Movement.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"

namespace {

// Yields null for an unset leg or one without a body; push() then skips that leg and the other
// still moves.
plat::RigidBody* bodyOf(const plat::Ref<plat::SceneObject>& leg) {
    plat::SceneObject* o = leg.get();
    return o ? o->getComponent<plat::RigidBody>() : nullptr;
}

void push(const plat::Ref<plat::RigidBody>& leg, plat::Vec2 force) {
    if (plat::RigidBody* body = leg.get()) body->addForce(force, plat::ForceMode::Force);
}

}  // namespace

void Movement::start() {
    leftLegRB = plat::Ref<plat::RigidBody>(bodyOf(leftLeg));
    rightLegRB = plat::Ref<plat::RigidBody>(bodyOf(rightLeg));
    anim = plat::Ref<plat::Animator>(gameObject()->getComponent<plat::Animator>());
}

// With speed 2 and a 0.02 s frame this is 2 x 1000 x 0.02 = 40.
float Movement::stepForce() const { return speed * 1000.0f * plat::Time::deltaTime(); }

// The animator restarts a state it is told to play; asked every frame, a walk would freeze on its
// first frame. A state already running goes on.
void Movement::show(const std::string& state) {
    plat::Animator* a = anim.get();
    if (a && (a->currentState() != state || !a->isPlaying())) a->play(state);
}

void Movement::update() {
    // The raw axis alone decides between idle and walking; the other reading only picks the side.
    if (plat::Input::axisRaw("Horizontal") == 0) {
        show("idle");
    } else if (plat::Input::axis("Horizontal") > 0) {
        // The animator's states are named from the stickman's point of view.
        show("WalkLeft");
        startSequence(MoveRight(legWait));
    } else {
        show("WalkRight");
        startSequence(MoveLeft(legWait));
    }
    if (plat::Input::keyDown("space")) {
        // Not scaled by frame time, because keyDown pushes once per press and not on every held
        // frame: jumpHeight 2 gives 2000 per leg.
        const plat::Vec2 up(0, jumpHeight * 1000.0f);
        push(leftLegRB, up);
        push(rightLegRB, up);
    }
}

plat::Sequence Movement::MoveRight(float seconds) {
    push(leftLegRB, {stepForce(), 0});
    co_await plat::gameSeconds(seconds);
    // stepForce() is worked out anew after the wait, so this push uses the current frame's length,
    // not that of the first push.
    push(rightLegRB, {stepForce(), 0});
}

// The mirror of MoveRight: the right leg leads and both forces are negative.
plat::Sequence Movement::MoveLeft(float seconds) {
    push(rightLegRB, {-stepForce(), 0});
    co_await plat::gameSeconds(seconds);
    push(leftLegRB, {-stepForce(), 0});
}

RAGROOM_TYPE(Movement) {
    t.field("leftLeg", &Movement::leftLeg);
    t.field("rightLeg", &Movement::rightLeg);
    t.field("speed", &Movement::speed);
    t.field("jumpHeight", &Movement::jumpHeight);
    t.field("legWait", &Movement::legWait);
}
