/*
 * Turns a rigid body towards targetRotation once per frame for as long as the work flag is set.
 * The flag is the only link between update() and the two switching methods, so a switch shows from
 * the next update() on.
 */
#include "stickman/Balance.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/ShortestTurn.h"

void Balance::start() {
    work = true;
    force = 180;
    // Replaces any body the scene loaded into rb with the one on this same object.
    rb = plat::Ref<plat::RigidBody>(gameObject()->getComponent<plat::RigidBody>());
}

void Balance::update() {
    if (!work) return;
    if (plat::RigidBody* body = rb.get()) plat::turnTowards(*body, targetRotation, force, plat::Time::deltaTime());
}

void Balance::Stop_Work() {
    plat::Log::info("Stop-Work_Balance");
    work = false;
}

void Balance::Countinue_Work() {
    plat::Log::info("Work_Balance");
    work = true;
}

RAGROOM_TYPE(Balance) {
    t.field("targetRotation", &Balance::targetRotation);
    t.field("rb", &Balance::rb);
    t.op("Stop_Work", &Balance::Stop_Work);
    t.op("Countinue_Work", &Balance::Countinue_Work);
}
