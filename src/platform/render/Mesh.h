#pragma once
// A 2D mesh in its object's local space: vertices, one texture coordinate per vertex (0..1 from
// the texture's bottom-left) and triangles as triples of vertex indices.
#include <vector>

#include "platform/core/Math.h"

namespace plat {

class Mesh {
public:
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;
    std::vector<int> triangles;
    std::vector<Vec3> normals;

    // Per-vertex normals: the average of the faces around each vertex.
    void recalculateNormals();
    // True when there is a texture coordinate per vertex and every index names a vertex.
    bool isValid() const;
    // The vertex indices along the mesh's outer edge (edges that belong to one triangle only),
    // in order round the outline; empty when the edges do not close into one loop.
    std::vector<int> outline() const;
};

}  // namespace plat
