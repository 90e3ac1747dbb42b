#include "platform/physics/PhysicsSettings.h"

#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace plat {

// Runs while the scene is being built, before any collider enters the world.
void PhysicsSettings::onAttach() {
    for (const auto& pair : ignoreLayerPairs) {
        if (pair.size() != 2 || pair[0] < 0 || pair[0] > 15 || pair[1] < 0 || pair[1] > 15) {
            Log::warnf("{}: a layer pair must be two layers from 0 to 15; skipped", gameObject()->path());
            continue;
        }
        scene()->physics().setLayersCollide(pair[0], pair[1], false);
    }
}

}  // namespace plat
