/*
 * Registers two types that have no fields or operations.
 */
#include "sandbox/Markers.h"

#include "platform/core/TypeRegistry.h"

RAGROOM_TYPE(Detect) {}
RAGROOM_TYPE(MOuse) {}
