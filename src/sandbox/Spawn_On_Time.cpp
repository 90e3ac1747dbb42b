/*
 * Counts down while timerIsRunning is set, then spawns one copy on the first update that finds the
 * time used up, and stops. Setting the flag again without new time spawns another on the next
 * update.
 */
#include "sandbox/Spawn_On_Time.h"

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"

void Spawn_On_Time::update() {
    if (!timerIsRunning) return;
    if (timeRemaining > 0) {
        timeRemaining -= plat::Time::deltaTime();
        return;
    }
    const plat::SceneObject* at = spawnPosition.get();
    scene()->spawn(objectToSpawn, at ? at->transform().position() : transform().position(), 0);
    timeRemaining = 0;
    timerIsRunning = false;
}

RAGROOM_TYPE(Spawn_On_Time) {
    t.field("timeRemaining", &Spawn_On_Time::timeRemaining);
    t.field("timerIsRunning", &Spawn_On_Time::timerIsRunning);
    t.field("objectToSpawn", &Spawn_On_Time::objectToSpawn);
    t.field("spawnPosition", &Spawn_On_Time::spawnPosition);
}
