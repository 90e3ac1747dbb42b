/*
 * Asks the scene to stock copies of a template when the script awakes.
 */
#include "platform/core/SpawnStock.h"

#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"

namespace plat {

void SpawnStock::awake() {
    // A negative count cast to `size_t` would become huge.
    if (copies > 0) scene()->stockSpawns(spawns, static_cast<size_t>(copies));
}

}  // namespace plat

using plat::SpawnStock;

RAGROOM_TYPE(SpawnStock) {
    t.field("spawns", &SpawnStock::spawns);
    t.field("copies", &SpawnStock::copies);
}
