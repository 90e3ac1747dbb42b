/*
 * Runs the turning step of each listed muscle once per frame.
 */
#include "slingshot/Rigid_Controller.h"

#include "platform/core/TypeRegistry.h"

void Rigid_Controller::update() {
    for (Muscle& m : muscle) m.ActivateMuskul();
}

RAGROOM_TYPE(Rigid_Controller) { t.field("muscle", &Rigid_Controller::muscle); }
