#pragma once
// Dents the object's mesh for good: every contact point pushes every vertex away from it, less
// with distance, and the polygon collider is rebuilt from the moved outline.
#include <vector>

#include "platform/core/Script.h"
#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"

class SpriteDeformer : public plat::Script {
public:
    float force = 10;
    float forceOffset = 0.1f;

    void start() override;
    void onCollisionEnter(const plat::Collision& c) override;

    const std::vector<plat::Vec3>& vertices() const { return displacedVertices; }
    // Pushes the vertices away from a local point, as one contact point does.
    void DeformMesh(plat::Vec3 point, float pushForce);

private:
    void UpdateCollider();

    std::shared_ptr<plat::Mesh> deformingMesh;
    std::vector<plat::Vec3> originalVertices;
    std::vector<plat::Vec3> displacedVertices;
    plat::Ref<plat::PolygonCollider> polygonCollider;
};
