/*
 * Folds x, y and rotation of each object that has a live body into one running 64-bit hash, in the
 * order the scene visits them.
 */
#include "app/StateHash.h"

#include <cstring>

#include <fmt/format.h>

#include "platform/physics/RigidBody.h"
#include "platform/core/Scene.h"

std::string stateHashLine(plat::Scene& scene) {
    uint64_t hash = 1469598103934665603ull;  // FNV-1a over the raw bits
    auto mix = [&hash](float v) {
        // Raw bits are hashed, not values, so 0.0 and -0.0 give different results.
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 4; ++i) {
            hash ^= (bits >> (8 * i)) & 0xFF;
            hash *= 1099511628211ull;
        }
    };
    size_t bodies = 0;
    scene.forEachObject([&](plat::SceneObject& o) {
        if (auto* rb = o.getComponent<plat::RigidBody>(); rb && rb->body()) {
            const plat::Vec2 p = rb->position();
            mix(p.x);
            mix(p.y);
            mix(o.transform().rotation());
            ++bodies;
        }
    });
    return fmt::format("bodies {} hash {:016x}", bodies, hash);
}
