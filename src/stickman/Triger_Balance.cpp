/*
 * Turns trigger events into Stop_Work and Countinue_Work calls on a Balance. Both classes share
 * these handlers; the virtual stopsFor() and log methods settle which tags count and what is
 * logged.
 */
#include "stickman/Triger_Balance.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"

// Replaces a balance loaded from the scene with the one on this object.
void Triger_Balance::start() { balance = plat::Ref<Balance>(gameObject()->getComponent<Balance>()); }

void Triger_Balance::onTriggerEnter(plat::Collider& other) {
    if (!stopsFor(other.gameObject()->tag)) return;
    // Without a Balance nothing is switched, but logStop() still runs.
    if (Balance* b = balance.get()) b->Stop_Work();
    logStop();
}

void Triger_Balance::onTriggerExit(plat::Collider& other) {
    if (!stopsFor(other.gameObject()->tag)) return;
    if (Balance* b = balance.get()) b->Countinue_Work();
    logProceed();
}

void Triger_Balance::logStop() const { plat::Log::info("Stop Work"); }

void Triger_Balance::logProceed() const { plat::Log::info("Proceed work"); }

RAGROOM_TYPE(Triger_Balance) { t.field("balance", &Triger_Balance::balance); }
RAGROOM_TYPE(Triger_Balance1) { t.field("balance", &Triger_Balance1::balance); }
