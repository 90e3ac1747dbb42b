/*
 * Spawns the template at the given point with zero rotation, and does nothing without a template.
 */
#include "kick/ObjectSpawner.h"

#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"

void ObjectSpawner::SpawnObjectsAtCoordinates(plat::Vec3 coordinates) {
    if (objectToSpawn) scene()->spawn(objectToSpawn, coordinates, 0);
}

RAGROOM_TYPE(ObjectSpawner) { t.field("objectToSpawn", &ObjectSpawner::objectToSpawn); }
