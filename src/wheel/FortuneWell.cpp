/*
 * Runs a wheel turn as a timed sequence that rotates the object step by step with growing waits,
 * then aligns it and reads the final angle. The flag canTurn is the lock: the sequence clears it
 * at its start and sets it at its end, and Turn() ignores calls while it is false.
 */
#include "wheel/FortuneWell.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"

namespace {

// Sixteen steps make a full circle, and two steps make one 45-degree sector.
constexpr float kStepDegrees = 22.5f;

// The wheel's angle about z, 0 to under 360 degrees.
float wheelAngle(const plat::Transform& t) {
    // fmod keeps the sign of its input, so -22.5 stays negative here and becomes 337.5 below.
    const float a = std::fmod(t.localRotation(), 360.0f);
    return a < 0 ? a + 360.0f : a;
}

}  // namespace

void FortuneWell::start() { canTurn = true; }

void FortuneWell::onEnable() {
    // A turn that is still running keeps its lock and releases it itself.
    if (!isSequenceRunning(turning_)) canTurn = true;
}

void FortuneWell::Turn() {
    if (!canTurn) return;
    turning_ = startSequence(TurnWell());
    plat::Log::info("вращаем");
}

plat::Sequence FortuneWell::TurnWell() {
    canTurn = false;
    numberOfTurns = plat::Random::range(50, 70);
    speed = 0.01f;
    plat::Transform& wheel = transform();
    // The products are single precision, as the stage limits were first computed.
    const double half = plat::roundHalfEven(static_cast<float>(numberOfTurns) * 0.5f);
    const double mostly = plat::roundHalfEven(static_cast<float>(numberOfTurns) * 0.7f);
    const double nearly = plat::roundHalfEven(static_cast<float>(numberOfTurns) * 0.9f);
    for (int i = 0; i < numberOfTurns; ++i) {
        wheel.setLocalRotation(wheel.localRotation() + kStepDegrees);
        // Later tests override earlier ones, so their order matters. With 50 steps the limits are
        // 25, 35 and 45: steps 0-25 wait 0.01 s, 26-35 wait 0.02, 36-45 wait 0.07 and 46-49 wait
        // 0.1.
        if (i > half) speed = 0.02f;
        if (i > mostly) speed = 0.07f;
        if (i > nearly) speed = 0.1f;
        co_await plat::gameSeconds(speed);
    }
    // A stop halfway between multiples of 45 gets one more step: 22.5 rounds to 22, is no
    // multiple, and moves on to 45.
    if (std::fmod(plat::roundHalfEven(wheelAngle(wheel)), 45.0) != 0)
        wheel.setLocalRotation(wheel.localRotation() + kStepDegrees);
    reward = static_cast<int>(plat::roundHalfEven(wheelAngle(wheel)));
    if (reward == 0)
        if (plat::UiText* text = WinT.get()) text->setText("10 Cristallof");
    canTurn = true;
}

RAGROOM_TYPE(FortuneWell) {
    t.field("canTurn", &FortuneWell::canTurn);
    t.field("WinT", &FortuneWell::WinT);
    t.op("Turn", &FortuneWell::Turn);
}
