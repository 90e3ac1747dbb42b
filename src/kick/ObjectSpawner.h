#pragma once
// Makes a ground mark (or any object) at a point.
#include "platform/core/Math.h"
#include "platform/core/Script.h"
#include "platform/core/Template.h"

class ObjectSpawner : public plat::Script {
public:
    plat::Template objectToSpawn;

    void SpawnObjectsAtCoordinates(plat::Vec3 coordinates);
};
