#pragma once
// A fading ribbon behind a moving object (a swiped blade): the object's recent world positions,
// each kept for `time` seconds of game time, drawn from `startWidth` and `startColor` at the object
// to `endWidth` and `endColor` at the oldest point. Switched off it shows nothing and records
// nothing; `clear` forgets the points, so a new stroke does not join the last one.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Script.h"

namespace plat {

class TrailRenderer : public Script {
public:
    TrailRenderer() { setDrawKind(DrawKind::Trail); }
    struct Point {
        Vec2 position;
        float age = 0;
    };

    float time = 0.25f;
    float startWidth = 0.3f, endWidth = 0;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    float minVertexDistance = 0.05f;  // world units between recorded points
    int sortingOrder = 60;

    void clear();
    // Oldest first; the newest is where the object was at the end of its last frame.
    const std::vector<Point>& points() const { return points_; }

    void update() override;

private:
    std::vector<Point> points_;
};

}  // namespace plat
