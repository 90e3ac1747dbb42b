/*
 * Reshapes the first path of the object's polygon collider on impact; other paths keep their
 * shape. The points are moved in a copy, which is then written back before the collider is
 * refreshed.
 */
#include "deform/DeformableCollider.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"

void DeformableCollider::awake() {
    polyCollider = plat::Ref<plat::PolygonCollider>(gameObject()->getComponent<plat::PolygonCollider>());
}

void DeformableCollider::onCollisionEnter(const plat::Collision& c) {
    if (c.relativeVelocity.length() > 1 && c.contactCount > 0) DeformCollider(c.contacts[0].point);
}

void DeformableCollider::DeformCollider(plat::Vec2 contactPoint) {
    plat::PolygonCollider* collider = polyCollider.get();
    if (!collider || collider->paths.empty()) return;
    const plat::Vec2 local = transform().inverseTransformPoint(contactPoint);
    std::vector<plat::Vec2> points = collider->paths[0];
    for (plat::Vec2& p : points) {
        const plat::Vec2 d = p - local;
        const float dist = d.length();
        if (!(dist < 1)) continue;
        // A point right at the contact has no direction to move in, so it stays put instead of
        // being divided by zero.
        const plat::Vec2 n = dist > 0.00001f ? d / dist : plat::Vec2{};
        // At a distance of 0.5 the push is 0.1 - 0.0375 = 0.0625.
        const float amount = 0.1f - 0.075f * std::min(dist, 1.0f);
        p += n * amount;
    }
    collider->paths[0] = std::move(points);
    collider->refresh();
}

RAGROOM_TYPE(DeformableCollider) {}
