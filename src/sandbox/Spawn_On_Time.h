#pragma once
// Places one object at a fixed point when its countdown ends; the countdown runs only when the
// scene starts it running.
#include "platform/core/Script.h"
#include "platform/core/Template.h"

class Spawn_On_Time : public plat::Script {
public:
    float timeRemaining = 10;
    bool timerIsRunning = false;
    plat::Template objectToSpawn;
    plat::Ref<plat::SceneObject> spawnPosition;

    void update() override;
};
