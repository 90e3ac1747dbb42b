#pragma once
// Makes a ground mark (or any object) at a point.
#include "platform/Math.h"
#include "platform/Script.h"
#include "platform/Template.h"

class ObjectSpawner : public plat::Script {
public:
    plat::Template objectToSpawn;

    void SpawnObjectsAtCoordinates(plat::Vec3 coordinates);
};
