#pragma once
// Dents a polygon collider alone: the points near a hard contact are pushed away from it, by
// 0.1 at the contact falling to 0.025 at a distance of 1.
#include "platform/core/Script.h"
#include "platform/physics/Collider.h"

class DeformableCollider : public plat::Script {
public:
    void awake() override;
    void onCollisionEnter(const plat::Collision& c) override;
    void DeformCollider(plat::Vec2 contactPoint);

private:
    plat::Ref<plat::PolygonCollider> polyCollider;
};
