/*
 * Registers `id` with the type registry under its own name.
 */
#include "sandbox/index_SC.h"

#include "platform/core/TypeRegistry.h"

RAGROOM_TYPE(index_SC) { t.field("id", &index_SC::id); }
