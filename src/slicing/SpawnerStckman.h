#pragma once
// Throws stickmen up into the screen from its spawn area, one after another, and now and then a
// bomb instead, while it is enabled. Every thrown object is destroyed `maxLifetime` seconds later.
#include <vector>

#include "platform/core/Script.h"
#include "platform/core/Template.h"
#include "platform/physics/Collider.h"

class SpawnerStckman : public plat::Script {
public:
    std::vector<plat::Template> fruitTemplates;
    plat::Template bombTemplate;
    float bombChance = 0.05f;
    float minSpawnDelay = 0.25f;
    float maxSpawnDelay = 1;
    float minAngle = -15;
    float maxAngle = 15;
    float minForce = 18;
    float maxForce = 22;
    float maxLifetime = 5;
    plat::Ref<plat::SceneObject> fruit;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    plat::Sequence Spawn();
    // One throw: the random draws in their order (template, bomb roll, x, y, tilt, force, one extra
    // per present part), then the spawn and its impulses.
    void throwOne();
    const plat::Template* drawTemplate() const;

    plat::Ref<plat::Collider> spawnArea;
};
