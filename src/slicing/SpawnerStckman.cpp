/*
 * A sequence started on enable waits, throws one object, waits a random time and repeats until the
 * script is disabled. Each throw picks a template, a place in the spawn area and a tilt, then
 * pushes the object along its own up direction. If the object is a stickman, its loose parts get
 * their own, slightly stronger push.
 */
#include "slicing/SpawnerStckman.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/RigidBody.h"
#include "slicing/StickScript.h"

void SpawnerStckman::awake() { spawnArea = plat::Ref<plat::Collider>(gameObject()->getComponent<plat::Collider>()); }

void SpawnerStckman::onEnable() { startSequence(Spawn()); }

// Without this, a quick switch off and on during a wait would leave the old loop running beside
// the new one, and throws would come twice as often.
void SpawnerStckman::onDisable() { stopAllSequences(); }

plat::Sequence SpawnerStckman::Spawn() {
    // The first throw comes 2 s of game time after enabling, so pausing the game holds it back
    // too.
    co_await plat::gameSeconds(2);
    while (isActiveAndEnabled()) {
        throwOne();
        co_await plat::gameSeconds(plat::Random::range(minSpawnDelay, maxSpawnDelay));
    }
}

const plat::Template* SpawnerStckman::drawTemplate() const {
    const plat::Template* chosen = nullptr;
    if (fruitTemplates.empty()) plat::Log::warnf("{}: no stickmen to throw; only bombs come", gameObject()->path());
    else chosen = &fruitTemplates[static_cast<size_t>(plat::Random::range(0, static_cast<int>(fruitTemplates.size())))];
    // The roll is made even when a stickman was chosen, and a bomb replaces it. At 0.05 a roll of
    // 0.03 gives a bomb, while 0.05 itself does not.
    if (plat::Random::value() < bombChance) chosen = &bombTemplate;
    // An empty template counts as no choice, and that throw is skipped.
    return chosen && *chosen ? chosen : nullptr;
}

void SpawnerStckman::throwOne() {
    const plat::Template* tmpl = drawTemplate();
    const plat::Collider* area = spawnArea.get();
    // Without a collider the area shrinks to the spawner's own position.
    const plat::Bounds box = area ? area->bounds() : plat::Bounds{transform().position().xy(), transform().position().xy()};
    const float x = plat::Random::range(box.min.x, box.max.x);
    const float y = plat::Random::range(box.min.y, box.max.y);
    const float tilt = plat::Random::range(minAngle, maxAngle);
    // Tested only after the draws above, so a skipped throw still uses up its place and tilt
    // values.
    if (!tmpl) return;
    plat::SceneObject* thrown = scene()->spawn(*tmpl, {x, y, 0}, tilt);
    if (!thrown) return;
    fruit = plat::Ref<plat::SceneObject>(thrown);
    scene()->destroy(thrown, maxLifetime);
    const float force = plat::Random::range(minForce, maxForce);
    // Taken from the spawned object, so the tilt decides the direction of flight.
    const plat::Vec2 up = thrown->transform().up();
    if (auto* body = thrown->getComponent<plat::RigidBody>()) body->addForce(up * force, plat::ForceMode::Impulse);
    auto* stickman = thrown->getComponent<StickScript>();
    if (!stickman) return;
    for (const plat::Ref<plat::RigidBody>& part : stickman->Chaild) {
        plat::RigidBody* body = part.get();
        if (!body) continue;
        const float extra = plat::Random::range(2.0f, 5.3f);
        // Each part draws its own extra: with a force of 20 and an extra of 3 it gets an impulse
        // of 23.
        body->addForce(up * (force + extra), plat::ForceMode::Impulse);
        plat::Log::info("AddForce_For_Chaild");
    }
}

RAGROOM_TYPE(SpawnerStckman) {
    t.field("fruitTemplates", &SpawnerStckman::fruitTemplates);
    t.field("bombTemplate", &SpawnerStckman::bombTemplate);
    t.field("bombChance", &SpawnerStckman::bombChance);
    t.field("minSpawnDelay", &SpawnerStckman::minSpawnDelay);
    t.field("maxSpawnDelay", &SpawnerStckman::maxSpawnDelay);
    t.field("minAngle", &SpawnerStckman::minAngle);
    t.field("maxAngle", &SpawnerStckman::maxAngle);
    t.field("minForce", &SpawnerStckman::minForce);
    t.field("maxForce", &SpawnerStckman::maxForce);
    t.field("maxLifetime", &SpawnerStckman::maxLifetime);
}
