/*
 * Checks a triangle mesh, computes its vertex normals and traces its border. Both computations
 * call isValid first, because they index by the triangle list without further checks.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace plat {
namespace {

// Packs a directed edge with the start in the high half, so (1, 2) and (2, 1) get different keys.
uint64_t edgeKey(int a, int b) { return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b); }

}  // namespace

void Mesh::recalculateNormals() {
    normals.assign(vertices.size(), Vec3{});
    if (!isValid()) return;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const Vec3 a = vertices[static_cast<size_t>(triangles[t])], b = vertices[static_cast<size_t>(triangles[t + 1])],
                   c = vertices[static_cast<size_t>(triangles[t + 2])];
        const Vec3 u = b - a, v = c - a;
        // Left unnormalised, the cross product is twice the triangle's area long, so larger faces
        // weigh more in the sum.
        const Vec3 n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
        for (size_t k = 0; k < 3; ++k) normals[static_cast<size_t>(triangles[t + k])] = normals[static_cast<size_t>(triangles[t + k])] + n;
    }
    for (Vec3& n : normals) {
        const float len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        // Vertices in no triangle, or whose faces cancel out, have no direction to normalise and
        // face -z.
        n = len > 0 ? n * (1 / len) : Vec3{0, 0, -1};
    }
}

bool Mesh::isValid() const {
    if (uv.size() != vertices.size() || triangles.size() % 3 != 0) return false;
    const int n = static_cast<int>(vertices.size());
    return std::all_of(triangles.begin(), triangles.end(), [n](int i) { return i >= 0 && i < n; });
}

std::vector<int> Mesh::outline() const {
    if (!isValid() || triangles.empty()) return {};
    std::unordered_set<uint64_t> edges;
    for (size_t t = 0; t < triangles.size(); t += 3)
        for (size_t k = 0; k < 3; ++k) edges.insert(edgeKey(triangles[t + k], triangles[t + (k + 1) % 3]));
    // A directed edge whose reverse is missing lies on the outer edge; each start has one successor.
    std::unordered_map<int, int> next;
    for (uint64_t e : edges) {
        const int a = static_cast<int>(e >> 32), b = static_cast<int>(e & 0xFFFFFFFFu);
        // Neighbours must wind the same way to cancel: (0,1,2) and (0,2,3) drop 2-0 and leave
        // 0-1-2-3. A second border edge from one vertex makes the outline ambiguous.
        if (!edges.count(edgeKey(b, a)) && !next.emplace(a, b).second) return {};
    }
    if (next.empty()) return {};
    int start = next.begin()->first;
    for (const auto& [a, b] : next) start = std::min(start, a);  // a stable start, whatever the hash order
    std::vector<int> loop{start};
    for (int v = next[start]; v != start; v = next[v]) {
        if (loop.size() > next.size() || !next.count(v)) return {};
        loop.push_back(v);
    }
    // A shorter loop means border edges were left over, as with a hole or a separate piece.
    return loop.size() == next.size() ? loop : std::vector<int>{};
}

}  // namespace plat
