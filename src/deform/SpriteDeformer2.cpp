/*
 * Moves each mesh vertex as a damped spring. A push changes only the velocities; update then steps
 * every vertex and writes the positions to the mesh with fresh normals. The rest shape, the
 * current positions and the velocities are parallel arrays filled by start, and one index means
 * the same vertex in all three. Without a mesh they stay empty, and the public calls find nothing
 * to change.
 */
#include "deform/SpriteDeformer2.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/MeshFilter.h"

void SpriteDeformer2::start() {
    if (auto* filter = gameObject()->getComponent<plat::MeshFilter>()) deformingMesh = filter->mesh;
    if (!deformingMesh) return;
    originalVertices = deformingMesh->vertices;
    displacedVertices = deformingMesh->vertices;
    vertexVelocities.assign(displacedVertices.size(), plat::Vec3{});
}

void SpriteDeformer2::update() {
    if (!deformingMesh) return;
    const float dt = plat::Time::deltaTime();
    for (size_t i = 0; i < displacedVertices.size(); ++i) UpdateVertex(static_cast<int>(i), dt);
    deformingMesh->vertices = displacedVertices;
    deformingMesh->recalculateNormals();
}

void SpriteDeformer2::UpdateVertex(int i, float dt) {
    const size_t k = static_cast<size_t>(i);
    // A negative index turns into a huge size_t, so this one test refuses it as well.
    if (k >= displacedVertices.size()) return;
    // The displacement is multiplied by springForce twice: a stiffness of 400 for the default 20.
    plat::Vec3 u = vertexVelocities[k] - (displacedVertices[k] - originalVertices[k]) * springForce * springForce * dt;
    u = u * (1 - damping * dt);
    vertexVelocities[k] = u;
    // The step uses the velocity just updated. With the defaults, dt = 0.02 and a vertex at rest
    // 0.1 away from its start, the spring gives -0.8, damping leaves -0.72, and the displacement
    // shrinks by 0.0144 to 0.0856.
    displacedVertices[k] = displacedVertices[k] + u * dt;
}

void SpriteDeformer2::displace(int i, plat::Vec3 p) {
    if (i >= 0 && static_cast<size_t>(i) < displacedVertices.size()) displacedVertices[static_cast<size_t>(i)] = p;
}

void SpriteDeformer2::AddDeformingForce(plat::Vec3 point, float pushForce) {
    const plat::Vec2 local = transform().inverseTransformPoint(point.xy());
    for (size_t i = 0; i < displacedVertices.size(); ++i) AddForceToVertex(static_cast<int>(i), {local.x, local.y, 0}, pushForce);
}

void SpriteDeformer2::AddForceToVertex(int i, plat::Vec3 point, float pushForce) {
    const size_t k = static_cast<size_t>(i);
    const plat::Vec3 d = (displacedVertices[k] - point) * transform().localScale().x;
    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // A vertex on the point itself has no direction to go, and dividing by its length would break
    // the numbers, so it gets no push.
    const plat::Vec3 n = len > 0.00001f ? d * (1 / len) : plat::Vec3{};
    // The push weakens with the scaled distance: a pushForce of 10 at distance 3 adds 10 / (1 + 9)
    // = 1 unit of velocity per second.
    vertexVelocities[k] = vertexVelocities[k] + n * (pushForce / (1 + len * len)) * plat::Time::deltaTime();
}

RAGROOM_TYPE(SpriteDeformer2) {
    t.field("springForce", &SpriteDeformer2::springForce);
    t.field("damping", &SpriteDeformer2::damping);
}
