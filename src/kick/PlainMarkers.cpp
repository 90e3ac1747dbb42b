/*
 * Registers three script types without fields or operations of their own.
 */
#include "kick/PlainMarkers.h"

#include "platform/core/TypeRegistry.h"

RAGROOM_TYPE(Rotate) {}
RAGROOM_TYPE(DragObj) {}
RAGROOM_TYPE(testScrpt) {}
