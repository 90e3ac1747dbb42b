/*
 * Cuts a path into convex pieces in stages, each relying on what the one before left. The points
 * are first thinned by `cleaned`, then tested for self-crossing. A crossing path is swapped for
 * its hull; a simple one is turned counter-clockwise, because the convexity test, the ear test and
 * the merge read a positive `cross` as a left turn. A convex outline is fanned at once, while
 * others become triangles that are merged pair by pair. No state is kept between calls.
 */
#include "platform/physics/PolygonDecomposition.h"

#include <algorithm>
#include <cmath>

namespace plat {
namespace {

// Being squared, 1e-4 welds points up to 0.01 apart; `decomposeConvex` also takes it as the
// smallest area worth cutting.
constexpr double kWeld = 1e-4;  // points closer than this (squared, in world units) count as one

// Twice the signed area of triangle o, a, b: positive when b lies left of the line from o to a,
// zero on it. With o (0,0), a (1,0) and b (0,1) it is 1.
double cross(Vec2 o, Vec2 a, Vec2 b) {
    return static_cast<double>(a.x - o.x) * (b.y - o.y) - static_cast<double>(a.y - o.y) * (b.x - o.x);
}

double signedArea(const Polygon2& p) {
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 u = p[i], v = p[(i + 1) % p.size()];
        a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
    }
    return a / 2;
}

double dist2(Vec2 a, Vec2 b) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// Drops repeated points and points on the line through their neighbours.
Polygon2 cleaned(const Polygon2& in) {
    Polygon2 p;
    for (Vec2 v : in)
        if (p.empty() || dist2(p.back(), v) > kWeld) p.push_back(v);
    while (p.size() > 1 && dist2(p.front(), p.back()) <= kWeld) p.pop_back();
    bool changed = true;
    // Removing a point gives its neighbours new angles and shifts the next one into slot i, which
    // this pass then skips, so passes repeat until one removes nothing.
    while (changed && p.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            const Vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
            // The cross product grows with length squared, so the tolerance does too. A spike
            // whose two ends coincide also gives zero and is removed.
            if (std::abs(cross(a, b, c)) <= 1e-7 * std::max(1.0, dist2(a, c))) {
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
            }
        }
    }
    return p;
}

bool segmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const double d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    auto onSegment = [](Vec2 p, Vec2 q, Vec2 r) {
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y && r.y <= std::max(p.y, q.y);
    };
    // An endpoint lying exactly on the other segment counts as crossing, so an outline that
    // touches itself is sent to the hull.
    return (d1 == 0 && onSegment(c, d, a)) || (d2 == 0 && onSegment(c, d, b)) || (d3 == 0 && onSegment(a, b, c)) ||
           (d4 == 0 && onSegment(a, b, d));
}

// Needs a counter-clockwise triangle; points on its border count as inside and so block an ear.
bool pointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

bool isConvexCcw(const Polygon2& p) {
    for (size_t i = 0; i < p.size(); ++i)
        if (cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) <= 0) return false;
    return true;
}

Polygon2 convexHull(Polygon2 pts) {
    std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (pts.size() < 3) return {};
    Polygon2 hull(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    // Upper chain, right to left; `lower` keeps the pops from eating into the finished lower
    // chain. It ends on the first point again, hence the k - 1 below.
    for (size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    hull.resize(k - 1);
    return hull;
}

// Fans a convex polygon into pieces of at most `maxVertices` points that share the first point.
std::vector<Polygon2> fans(const Polygon2& convex, size_t maxVertices) {
    std::vector<Polygon2> out;
    // Steps by maxVertices - 2 so that consecutive pieces share a spoke: 10 points with a limit of
    // 8 give 0..7, then 0, 7, 8, 9. A limit of 2 would never advance.
    for (size_t start = 1; start + 1 < convex.size(); start += maxVertices - 2) {
        Polygon2 piece{convex[0]};
        for (size_t i = start; i < convex.size() && piece.size() < maxVertices; ++i) piece.push_back(convex[i]);
        out.push_back(std::move(piece));
    }
    return out;
}

std::vector<Polygon2> earClip(const Polygon2& poly) {
    std::vector<Polygon2> tris;
    std::vector<size_t> idx(poly.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    size_t guard = 0;
    while (idx.size() > 3 && guard++ < poly.size() * poly.size()) {
        bool clipped = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            const size_t ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
            const Vec2 a = poly[ia], b = poly[ib], c = poly[ic];
            if (cross(a, b, c) <= 0) continue;  // a reflex corner is no ear
            bool empty = true;
            for (size_t j : idx)
                if (j != ia && j != ib && j != ic && pointInTriangle(poly[j], a, b, c)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            tris.push_back({a, b, c});
            idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        // No ear found: the triangles so far are dropped, and the empty result makes the caller
        // fall back to the hull.
        if (!clipped) return {};
    }
    if (idx.size() == 3) tris.push_back({poly[idx[0]], poly[idx[1]], poly[idx[2]]});
    return tris;
}

// Joins two counter-clockwise convex pieces along an edge they share (a->b in `p`, b->a in `q`).
bool mergeAcross(const Polygon2& p, const Polygon2& q, Polygon2& out) {
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % p.size()];
        for (size_t j = 0; j < q.size(); ++j) {
            // Exact comparison works because triangle corners are unaltered copies of the same
            // outline points.
            if (!(q[j] == b && q[(j + 1) % q.size()] == a)) continue;
            out.clear();
            for (size_t k = 0; k < p.size(); ++k) out.push_back(p[(i + 1 + k) % p.size()]);  // b ... a
            for (size_t k = 2; k < q.size(); ++k) out.push_back(q[(j + k) % q.size()]);       // after a in q, up to b
            return true;
        }
    }
    return false;
}

}  // namespace

bool isSimplePolygon(const Polygon2& p) {
    const size_t n = p.size();
    if (n < 3) return false;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbours share a point
            if (segmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return false;
        }
    return true;
}

std::vector<Polygon2> decomposeConvex(const Polygon2& path, size_t maxVertices) {
    maxVertices = std::max<size_t>(maxVertices, 3);
    Polygon2 p = cleaned(path);
    if (p.size() < 3) return {};
    if (!isSimplePolygon(p)) {
        const Polygon2 hull = convexHull(p);
        if (hull.size() < 3 || std::abs(signedArea(hull)) < kWeld) return {};
        return fans(hull, maxVertices);
    }
    if (std::abs(signedArea(p)) < kWeld) return {};
    if (signedArea(p) < 0) std::reverse(p.begin(), p.end());
    if (isConvexCcw(p)) return fans(p, maxVertices);
    std::vector<Polygon2> pieces = earClip(p);
    if (pieces.empty()) return fans(convexHull(p), maxVertices);
    // Merge neighbours greedily while the union stays convex and small enough.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < pieces.size() && !merged; ++i)
            for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                Polygon2 joined;
                if (pieces[i].size() + pieces[j].size() - 2 > maxVertices || !mergeAcross(pieces[i], pieces[j], joined))
                    continue;
                // Merging can leave a corner straight, which `isConvexCcw` refuses, so such points
                // go first.
                joined = cleaned(joined);
                if (joined.size() < 3 || joined.size() > maxVertices || !isConvexCcw(joined)) continue;
                // i is below j, so erasing j leaves i in place. Each merge removes a piece, so the
                // restarts come to an end.
                pieces[i] = std::move(joined);
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
            }
    }
    return pieces;
}

}  // namespace plat
