/*
 * Hands its object to the scene for delayed destruction when the script starts, so `seconds`
 * counts from then and later changes to it have no effect.
 */
#include "platform/core/DestroyAfter.h"

#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"

namespace plat {

void DestroyAfter::start() { scene()->destroy(gameObject(), seconds); }

}  // namespace plat

using plat::DestroyAfter;

RAGROOM_TYPE(DestroyAfter) { t.field("seconds", &DestroyAfter::seconds); }
