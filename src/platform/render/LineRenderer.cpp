/*
 * Turns a path of world points into a flat triangle list in window pixels. screenTriangles
 * projects the points with the camera and builds bands plus joints, or, when dotted, projects the
 * centres from dotCentres and builds a disc at each. The helpers append to the caller's list,
 * which screenTriangles empties first.
 */
#include "platform/render/LineRenderer.h"

#include <cmath>

#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace plat {
namespace {

constexpr int kDotSides = 8;

Vec2 toWindow(const Camera& cam, Vec3 world) {
    const Vec3 s = cam.worldToScreen(world);
    // Screen y grows upwards and window y downwards: at height 1080, y 100 becomes 980.
    return {s.x, static_cast<float>(Screen::height()) - s.y};
}

}  // namespace

void LineRenderer::setPosition(int index, Vec3 p) {
    if (index < 0) return;
    if (static_cast<size_t>(index) >= positions.size()) positions.resize(static_cast<size_t>(index) + 1);
    positions[static_cast<size_t>(index)] = p;
}

std::vector<Vec2> LineRenderer::dotCentres() const {
    std::vector<Vec2> dots;
    if (positions.empty() || !(dotSpacing > 0)) return dots;
    dots.push_back(positions[0].xy());
    float carried = 0;  // distance walked since the last dot
    for (size_t i = 1; i < positions.size(); ++i) {
        const Vec2 a = positions[i - 1].xy(), b = positions[i].xy();
        const float len = (b - a).length();
        float along = dotSpacing - carried;
        while (along <= len) {
            dots.push_back(a + (b - a) * (along / len));
            along += dotSpacing;
        }
        // The remainder carries over so that spacing runs evenly through corners. With spacing 0.4
        // and a segment of 1.0, dots fall at 0.4 and 0.8, 0.2 is carried, and the next dot lies
        // 0.2 into the following segment.
        carried = len - (along - dotSpacing);
    }
    return dots;
}

void LineRenderer::addBand(Vec2 a, Vec2 b, float halfWidth, std::vector<Vec2>& out) const {
    const Vec2 d = b - a;
    const float len = d.length();
    // Repeated points have no direction, and the division below would be by zero.
    if (len <= 0) return;
    // The perpendicular scaled to half the width: d (10, 0) with half width 2 gives n (0, 2).
    const Vec2 n = Vec2(-d.y, d.x) * (halfWidth / len);
    out.insert(out.end(), {a + n, b + n, b - n, a + n, b - n, a - n});
}

void LineRenderer::addDot(Vec2 centre, float radius, std::vector<Vec2>& out) const {
    for (int i = 0; i < kDotSides; ++i) {
        const float a0 = 2 * kPi * static_cast<float>(i) / kDotSides, a1 = 2 * kPi * static_cast<float>(i + 1) / kDotSides;
        out.insert(out.end(), {centre, centre + Vec2(std::cos(a0), std::sin(a0)) * radius,
                               centre + Vec2(std::cos(a1), std::sin(a1)) * radius});
    }
}

void LineRenderer::screenTriangles(const Camera& camera, std::vector<Vec2>& out) const {
    out.clear();
    // World width to half a width in pixels: 0.1 units at 100 pixels per unit gives 5.
    const float half = width * 0.5f * camera.pixelsPerUnit();
    if (!(half > 0)) return;
    if (dotted) {
        for (Vec2 c : dotCentres()) addDot(toWindow(camera, {c.x, c.y, 0}), half, out);
        return;
    }
    for (size_t i = 1; i < positions.size(); ++i)
        addBand(toWindow(camera, positions[i - 1]), toWindow(camera, positions[i]), half, out);
    // Round joints, so a bent band shows no notch.
    for (size_t i = 1; i + 1 < positions.size(); ++i) addDot(toWindow(camera, positions[i]), half, out);
}

}  // namespace plat

using plat::LineRenderer;

RAGROOM_TYPE(LineRenderer) {
    t.field("positions", &LineRenderer::positions);
    t.field("width", &LineRenderer::width);
    t.field("color", &LineRenderer::color);
    t.field("sortingOrder", &LineRenderer::sortingOrder);
    t.field("dotted", &LineRenderer::dotted);
    t.field("dotSpacing", &LineRenderer::dotSpacing);
}
