#pragma once
// Splits a polygon path into convex pieces the physics engine can hold (each at most
// `maxVertices` points): a simple polygon, concave or not, by ear clipping and then merging
// neighbouring triangles while the result stays convex; a path that crosses itself by its
// convex hull, cut into fans. Pieces come out counter-clockwise.
#include <cstddef>
#include <vector>

#include "platform/core/Math.h"

namespace plat {

using Polygon2 = std::vector<Vec2>;

// Empty when the path has no area (fewer than three distinct points, or all on one line).
std::vector<Polygon2> decomposeConvex(const Polygon2& path, size_t maxVertices = 8);
// True when no two edges of the closed path cross or touch except neighbours at their shared point.
bool isSimplePolygon(const Polygon2& path);

}  // namespace plat
