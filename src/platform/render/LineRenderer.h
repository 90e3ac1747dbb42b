#pragma once
// A line through world points, drawn through the main camera: a solid band `width` world units wide,
// or, when `dotted`, round dots every `dotSpacing` world units along the path (a shot's trail).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace plat {

class Camera;

class LineRenderer : public Component {
public:
    LineRenderer() { setDrawKind(DrawKind::Line); }
    std::vector<Vec3> positions;
    float width = 0.1f;
    Color color{1, 1, 1, 1};
    int sortingOrder = 0;
    bool dotted = false;
    float dotSpacing = 0.4f;

    int positionCount() const { return static_cast<int>(positions.size()); }
    // Grows the list when `index` lies past its end; a negative index is ignored.
    void setPosition(int index, Vec3 p);
    void clear() { positions.clear(); }

    // The line as triangles in window pixels (top-left origin, three points each), ready to draw.
    void screenTriangles(const Camera& camera, std::vector<Vec2>& out) const;
    // Where the dots of a dotted line go, in world units, from the first point on.
    std::vector<Vec2> dotCentres() const;

private:
    void addBand(Vec2 a, Vec2 b, float halfWidth, std::vector<Vec2>& out) const;
    void addDot(Vec2 centre, float radius, std::vector<Vec2>& out) const;
};

}  // namespace plat
