#pragma once
// Jelly: the mesh's vertices carry velocities, springs pull them back to where they started and
// damping slows them. `AddDeformingForce` pushes them; the collider is left as it is.
#include <memory>
#include <vector>

#include "platform/core/Script.h"
#include "platform/render/Mesh.h"

class SpriteDeformer2 : public plat::Script {
public:
    float springForce = 20;
    float damping = 5;

    void start() override;
    void update() override;
    // Pushes every vertex away from a world point; the vertices move from the next frame on.
    void AddDeformingForce(plat::Vec3 point, float pushForce);

    const std::vector<plat::Vec3>& vertices() const { return displacedVertices; }
    const std::vector<plat::Vec3>& velocities() const { return vertexVelocities; }
    // One vertex's spring and damping step over `dt` seconds.
    void UpdateVertex(int i, float dt);
    // Sets where vertex `i` is now (a shove from outside the physics, or a test's starting state).
    void displace(int i, plat::Vec3 p);

private:
    void AddForceToVertex(int i, plat::Vec3 point, float pushForce);

    std::shared_ptr<plat::Mesh> deformingMesh;
    std::vector<plat::Vec3> originalVertices;
    std::vector<plat::Vec3> displacedVertices;
    std::vector<plat::Vec3> vertexVelocities;
};
