// Polygon paths of any shape become convex pieces of at most 8 points that cover the same area.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/PolygonDecomposition.h"
#include "support/SceneHarness.h"
#include "platform/physics/Collider.h"

namespace {

using plat::Polygon2;
using plat::Vec2;

// Feeds outlines to decomposeConvex and judges the pieces by measurement, not against a fixed
// list: each must have 3 to 8 points and turn counter-clockwise at every corner, and their signed
// areas must add up to the expected total. The shoelace sum here measures the pieces and also
// supplies the expected value of the round case. A second test loads an L-shaped collider through
// a scene and probes points inside the shape and in its notch.
double area(const Polygon2& p) {
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) a += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    return a / 2;
}

// Takes the cross product at each run of three neighbours, wrapping at the end. Zero fails too, so
// a point in the middle of a straight edge is rejected: (0,0), (1,0), (2,0) gives 1*0 - 0*2 = 0.
bool convexCcw(const Polygon2& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) <= 0) return false;
    }
    return true;
}

Polygon2 circle(int n, float r) {
    Polygon2 p;
    for (int i = 0; i < n; ++i) p.push_back(Vec2(r, 0).rotated(360.0f * i / n));
    return p;
}

struct Case {
    const char* name;
    Polygon2 path;
    double area;  // of the pieces together
};

TEST(PolygonDecomposition, PiecesAreConvexSmallEnoughAndCoverTheShape) {
    // Expected areas are positive whichever way the path winds. The comb is a 5 by 1 base plus
    // three 1 by 1 teeth, so 8; the bow tie's points span a 2 by 2 square, so 4.
    const Case cases[] = {
        {"square, clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1},
        {"L shape (concave)", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3},
        {"comb with two notches", {{0, 0}, {5, 0}, {5, 2}, {4, 2}, {4, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 8},
        {"20-sided round", circle(20, 1), area(circle(20, 1))},
        {"points repeated and on a line", {{0, 0}, {0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 4},
        {"bow tie crossing itself: its hull", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pieces = plat::decomposeConvex(c.path, 8);
        ASSERT_FALSE(pieces.empty());
        double total = 0;
        for (const Polygon2& piece : pieces) {
            EXPECT_GE(piece.size(), 3u);
            EXPECT_LE(piece.size(), 8u);
            EXPECT_TRUE(convexCcw(piece));
            total += area(piece);
        }
        // Overlapping pieces would push the sum above the expected area and gaps would leave it
        // below.
        EXPECT_NEAR(total, c.area, 1e-4);
    }
    EXPECT_TRUE(plat::decomposeConvex({{0, 0}, {1, 1}, {2, 2}}).empty()) << "all on one line";
    EXPECT_TRUE(plat::decomposeConvex({{0, 0}, {0, 0}, {0, 0}}).empty());
}

TEST(PolygonCollider, AConcavePathCollidesOnlyWhereTheShapeIs) {
    SceneHarness h(R"({"objects": [{"name": "L", "components": [{"type": "PolygonCollider",
        "paths": [[[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]]]}]}]})");
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frame();
    auto* c = h.get<plat::PolygonCollider>("L");
    EXPECT_TRUE(c->overlapPoint({1.5f, 0.5f})) << "in the foot";
    EXPECT_TRUE(c->overlapPoint({0.5f, 1.5f})) << "in the upright";
    EXPECT_FALSE(c->overlapPoint({1.5f, 1.5f})) << "the notch is empty; a hull would fill it";
}

}  // namespace
