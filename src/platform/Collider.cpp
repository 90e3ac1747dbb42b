/*
 * Turns collider components into Box2D fixtures. Each buildShapes applies the given scale, angle
 * and offset to its own shape and hands it to addFixture, which adds the material and filter
 * settings and records the fixture for bounds and overlapPoint. Changes of state do not touch the
 * body here but ask the scene's physics world to build or release the collider.
 */
#include "platform/Collider.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "platform/Log.h"
#include "platform/PhysicsWorld.h"
#include "platform/RigidBody.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace plat {
namespace {

// Scales first, then rotates, then shifts, so that uneven scale acts along the collider's own
// axes. With no rotation, (1, 2) at scale (2, 3) and offset (5, 0) becomes (2, 6) and then (7, 6).
b2Vec2 place(Vec2 local, Vec2 scale, Vec2 offset, float angle) {
    const Vec2 p = Vec2(local.x * scale.x, local.y * scale.y).rotated(angle) + offset;
    return {p.x, p.y};
}

}  // namespace

Collider::~Collider() = default;

RigidBody* Collider::attachedRigidbody() const { return host_; }

void Collider::addFixture(b2Body* body, const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.isSensor = isTrigger;
    // Box2D requires a density that is not negative.
    def.density = std::max(density, 0.0f);
    def.friction = friction;
    def.restitution = bounciness;
    // Box2D has 16 category bits, hence the mask: layer 3 sets bit 3, value 8.
    def.filter.categoryBits = static_cast<uint16_t>(1u << (gameObject()->layer & 15));
    def.filter.maskBits = scene()->physics().layerMask(gameObject()->layer);
    // Leads from a fixture back to its collider; it is a raw pointer, so the fixture must not
    // outlive this object.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    // CreateFixture clones the shape, which is why callers can pass a local one.
    fixtures_.push_back(body->CreateFixture(&def));
}

Bounds Collider::bounds() const {
    // Without fixtures the result is a box of zero size at the object's position.
    if (fixtures_.empty()) {
        const Vec2 p = transform().position().xy();
        return {p, p};
    }
    b2AABB box = fixtures_.front()->GetAABB(0);
    for (b2Fixture* f : fixtures_) box.Combine(f->GetAABB(0));
    return {{box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y}};
}

bool Collider::overlapPoint(Vec2 p) const {
    return std::any_of(fixtures_.begin(), fixtures_.end(), [p](b2Fixture* f) { return f->TestPoint({p.x, p.y}); });
}

void Collider::refresh() {
    // A collider that already has a host body is rebuilt even while inactive.
    if (scene() && (hostBody_ || isActiveAndEnabled())) scene()->physics().buildCollider(*this);
}

void Collider::onActivationChanged(bool active) {
    if (!scene()) return;
    if (active && enabled()) scene()->physics().buildCollider(*this);
    else scene()->physics().releaseCollider(*this);
}

void Collider::onEnabledChanged(bool on) {
    if (!scene()) return;
    if (on) scene()->physics().buildCollider(*this);
    else scene()->physics().releaseCollider(*this);
}

void BoxCollider::buildShapes(b2Body* body, Vec2 scale, Vec2 off, float angle) {
    const float hx = std::abs(size.x * scale.x) * 0.5f, hy = std::abs(size.y * scale.y) * 0.5f;
    // Written as a negated test so that NaN is rejected along with sizes too thin for a shape.
    if (!(hx > 0.001f && hy > 0.001f)) return;
    b2PolygonShape box;
    box.SetAsBox(hx, hy, place(offset, scale, off, angle), angle * kDeg2Rad);
    addFixture(body, box);
}

void CircleCollider::buildShapes(b2Body* body, Vec2 scale, Vec2 off, float angle) {
    // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 at scale (2, -3)
    // gives 1.5.
    const float r = std::abs(radius) * std::max(std::abs(scale.x), std::abs(scale.y));
    if (!(r > 0.001f)) return;
    b2CircleShape circle;
    circle.m_radius = r;
    circle.m_p = place(offset, scale, off, angle);
    addFixture(body, circle);
}

void PolygonCollider::buildShapes(b2Body* body, Vec2 scale, Vec2 off, float angle) {
    for (const auto& path : paths) {
        // The upper limit also keeps the loop below within the fixed pts array; a rejected path
        // does not stop the others.
        if (path.size() < 3 || path.size() > b2_maxPolygonVertices) {
            Log::warnf("polygon collider on {}: a path needs 3 to {} points, has {}", gameObject()->path(),
                       b2_maxPolygonVertices, path.size());
            continue;
        }
        b2Vec2 pts[b2_maxPolygonVertices];
        for (size_t i = 0; i < path.size(); ++i) pts[i] = place(path[i] + offset, scale, off, angle);
        b2PolygonShape poly;
        // Set builds a convex hull, so a path with a dent collides as if it were filled in.
        poly.Set(pts, static_cast<int32>(path.size()));
        if (poly.m_count < 3) {
            Log::warnf("polygon collider on {}: a path is degenerate", gameObject()->path());
            continue;
        }
        addFixture(body, poly);
    }
}

}  // namespace plat

namespace plat {

SceneObject* Collision::gameObject() const {
    // The collider may be gone by the time this is asked; the result is then null.
    Collider* c = collider.get();
    return c ? c->gameObject() : nullptr;
}

}  // namespace plat
