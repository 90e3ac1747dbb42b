/*
 * Builds a flat grid of vertices and hands it to the object's mesh filter and renderer when the
 * object awakes. The grid builder touches no object: it lays the vertices row by row, then the
 * triangles that index them. Both components are looked up before either is changed, so an object
 * lacking one keeps its old mesh and material.
 */
#include "deform/SpriteToGrid.h"

#include <algorithm>
#include <memory>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"

void SpriteToGrid::awake() { GenerateGridMesh(); }

plat::Mesh SpriteToGrid::buildGrid(int columns, int rows, plat::Vec2 S) {
    const int C = std::max(2, columns), R = std::max(2, rows);
    plat::Mesh mesh;
    for (int i = 0; i < R; ++i)
        for (int j = 0; j < C; ++j) {
            // Both fractions reach 0 and 1 exactly: with C = 3 and S.x = 2, fj is 0, 0.5, 1 and x
            // is -1, 0, 1. They double as texture coordinates, which stretches the whole picture
            // over the grid.
            const float fj = static_cast<float>(j) / static_cast<float>(C - 1), fi = static_cast<float>(i) / static_cast<float>(R - 1);
            mesh.vertices.push_back({S.x * fj - S.x * 0.5f, S.y * fi - S.y * 0.5f, 0});
            mesh.uv.push_back({fj, fi});
        }
    for (int i = 0; i < R - 1; ++i)
        for (int j = 0; j < C - 1; ++j) {
            // Indices follow the push order above, so b + C is the same column one row on. With C
            // = 10, the cell at i = 1, j = 2 has b = 12 and the triangles 12, 22, 13 and 13, 22,
            // 23.
            const int b = i * C + j;
            // Both triangles wind the same way round; swapping two indices in one of them would
            // turn its normal against its neighbour's.
            for (int k : {b, b + C, b + 1, b + 1, b + C, b + C + 1}) mesh.triangles.push_back(k);
        }
    mesh.recalculateNormals();
    return mesh;
}

void SpriteToGrid::GenerateGridMesh() {
    if (gridColumns < 2 || gridRows < 2)
        plat::Log::warnf("{}: a grid needs at least 2 columns and 2 rows; made {} x {}", gameObject()->path(),
                         std::max(2, gridColumns), std::max(2, gridRows));
    auto* filter = gameObject()->getComponent<plat::MeshFilter>();
    auto* renderer = gameObject()->getComponent<plat::MeshRenderer>();
    if (!filter || !renderer) {
        plat::Log::warnf("{}: a grid needs a MeshFilter and a MeshRenderer on its object", gameObject()->path());
        return;
    }
    // The mesh is newly made for this object, so a deformer that moves its vertices does not bend
    // another object's grid.
    filter->mesh = std::make_shared<plat::Mesh>(buildGrid(gridColumns, gridRows, size));
    auto material = std::make_shared<plat::Material>();
    material->shader = "Sprites/Default";
    material->mainTexture = plat::Texture::shared(sprite.path, false);
    renderer->material = std::move(material);
}

RAGROOM_TYPE(SpriteToGrid) {
    t.field("sprite", &SpriteToGrid::sprite);
    t.field("size", &SpriteToGrid::size);
    t.field("gridColumns", &SpriteToGrid::gridColumns);
    t.field("gridRows", &SpriteToGrid::gridRows);
}
