/*
 * Ages the recorded points by the frame's delta, drops the expired ones, then appends the object's
 * position once it has moved far enough. Points only ever join at the back, which keeps the list
 * oldest first.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"

namespace plat {

void TrailRenderer::clear() { points_.clear(); }

void TrailRenderer::update() {
    const float dt = Time::deltaTime();
    for (Point& p : points_) p.age += dt;
    points_.erase(std::remove_if(points_.begin(), points_.end(), [this](const Point& p) { return p.age > time; }),
                  points_.end());
    const Vec2 here = transform().position().xy();
    // Measured from the last recorded point, so slow movement adds up: at 0.02 units a frame, the
    // default 0.05 is passed on the third frame.
    if (points_.empty() || (here - points_.back().position).length() >= minVertexDistance) points_.push_back({here, 0});
}

}  // namespace plat

using plat::TrailRenderer;

RAGROOM_TYPE(TrailRenderer) {
    t.field("time", &TrailRenderer::time);
    t.field("startWidth", &TrailRenderer::startWidth);
    t.field("endWidth", &TrailRenderer::endWidth);
    t.field("startColor", &TrailRenderer::startColor);
    t.field("endColor", &TrailRenderer::endColor);
    t.field("minVertexDistance", &TrailRenderer::minVertexDistance);
    t.field("sortingOrder", &TrailRenderer::sortingOrder);
}
