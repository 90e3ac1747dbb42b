/*
 * Steps the muscles in list order with one shared frame time; clearing dead lets them pull again
 * from the next update.
 */
#include "stickman/StickmanController.h"

#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"

void StickmanController::update() {
    if (dead) return;
    const float dt = plat::Time::deltaTime();
    for (const _Muscle& m : muscles) m.ActivateMuscle(dt);
}

RAGROOM_TYPE(StickmanController) {
    t.field("muscles", &StickmanController::muscles);
    t.field("dead", &StickmanController::dead);
}
