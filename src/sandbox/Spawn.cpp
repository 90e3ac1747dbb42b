/*
 * Publishes itself in instance, then lets the base hide the outlines.
 */
#include "sandbox/Spawn.h"

#include "platform/core/TypeRegistry.h"

void Spawn::start() {
    instance = plat::Ref<Spawn>(this);
    TapToPlace::start();
}

RAGROOM_TYPE(Spawn) {
    t.field("objectToSpawn", &Spawn::objectToSpawn);
    t.field("Oblo", &Spawn::Oblo);
    t.op("Spawn2", &Spawn::Spawn2);
}
