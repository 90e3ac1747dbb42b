#include "deform/SpriteDeformer.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/MeshFilter.h"

namespace {

float length(plat::Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

}  // namespace

void SpriteDeformer::start() {
    if (auto* filter = gameObject()->getComponent<plat::MeshFilter>()) deformingMesh = filter->mesh;
    if (deformingMesh) {
        originalVertices = deformingMesh->vertices;
        displacedVertices = deformingMesh->vertices;
    }
    polygonCollider = plat::Ref<plat::PolygonCollider>(gameObject()->getComponent<plat::PolygonCollider>());
}

void SpriteDeformer::onCollisionEnter(const plat::Collision& c) {
    for (int i = 0; i < c.contactCount; ++i) {
        const plat::Vec2 local = transform().inverseTransformPoint(c.contacts[static_cast<size_t>(i)].point);
        DeformMesh({local.x, local.y, 0}, force);
    }
}

void SpriteDeformer::DeformMesh(plat::Vec3 point, float pushForce) {
    if (!deformingMesh) return;
    // Contacts arrive in the physics step, so this is the fixed step's length.
    const float dt = plat::Time::deltaTime();
    for (plat::Vec3& v : displacedVertices) {
        const plat::Vec3 d = (v - point) * forceOffset;
        const float len = length(d);
        const plat::Vec3 n = len > 0.00001f ? d * (1 / len) : plat::Vec3{};
        v = v + n * (pushForce / (1 + len * len)) * dt;
    }
    deformingMesh->vertices = displacedVertices;
    deformingMesh->recalculateNormals();
    UpdateCollider();
}

// The path follows the mesh's outline (a path through every vertex in mesh order would cross
// itself at every row), and stays in local units: the collider applies the object's scale itself.
void SpriteDeformer::UpdateCollider() {
    plat::PolygonCollider* collider = polygonCollider.get();
    if (!collider || !deformingMesh) return;
    std::vector<plat::Vec2> path;
    for (int i : deformingMesh->outline()) path.push_back(displacedVertices[static_cast<size_t>(i)].xy());
    if (path.size() < 3) return;
    if (collider->paths.empty()) collider->paths.emplace_back();
    collider->paths[0] = std::move(path);
    collider->setEnabled(true);
    collider->refresh();
}

RAGROOM_TYPE(SpriteDeformer) {
    t.field("force", &SpriteDeformer::force);
    t.field("forceOffset", &SpriteDeformer::forceOffset);
}
