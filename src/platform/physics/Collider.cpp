/*
 * Turns collider settings into Box2D fixtures and answers queries from them. Activation, enabling
 * and refresh() ask the physics world to build or release a collider; buildShapes() then scales
 * and places the geometry in the body's space and hands each convex shape to addFixture(). Sizes,
 * positions and outlines are checked before Box2D gets them, and a shape that fails is left out
 * while the rest of the collider is still built. Each fixture carries its collider's address with
 * the stay hooks packed into the low bits.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <box2d/box2d.h>

#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonDecomposition.h"
#include "platform/physics/RigidBody.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Script.h"

namespace plat {
namespace {

// Scales first, then rotates by degrees, then shifts. With scale (2, 1), angle 180 and offset (0,
// 3), the point (1, 0) becomes (2, 0), then (-2, 0), then (-2, 3).
b2Vec2 place(Vec2 local, Vec2 scale, Vec2 offset, float angle) {
    const Vec2 p = Vec2(local.x * scale.x, local.y * scale.y).rotated(angle) + offset;
    return {p.x, p.y};
}

// Box2D aborts on shapes it cannot give a mass (sizes near the float limit): anything beyond the
// size of any play field is refused before it gets there.
constexpr float kMaxExtent = 1.0e4f;

bool withinWorld(b2Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::abs(p.x) < kMaxExtent && std::abs(p.y) < kMaxExtent; }

// Size and centre are tested separately, since a small shape may lie too far out and a huge one
// may sit at the origin. On false the caller must skip the shape; the warning is already logged.
bool shapeFits(const Collider& c, float extent, b2Vec2 centre) {
    if (std::isfinite(extent) && extent < kMaxExtent && withinWorld(centre)) return true;
    Log::warnf("collider on {}: its size or place is too large for the physics world; left out", c.gameObject()->path());
    return false;
}

// Twice the signed area of triangle o, a, b, positive when the path turns left at a. Doubles keep
// the sign dependable for nearly straight turns.
double cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) {
    return static_cast<double>(a.x - o.x) * (b.y - o.y) - static_cast<double>(a.y - o.y) * (b.x - o.x);
}

// The convex hull of a path (monotone chain), with points closer than Box2D's weld distance merged.
// Box2D aborts when asked for a polygon it cannot hull, so a path is checked here first.
std::vector<b2Vec2> convexHull(std::vector<b2Vec2> pts) {
    // The chain below relies on this order by x, then y: one sweep forward gives the lower edge,
    // one sweep back the upper.
    std::sort(pts.begin(), pts.end(), [](b2Vec2 a, b2Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<b2Vec2> unique;
    // The limit is a squared distance, so points less than 0.01 apart merge into the first of
    // them.
    for (b2Vec2 p : pts)
        if (std::none_of(unique.begin(), unique.end(), [p](b2Vec2 q) { return b2DistanceSquared(p, q) < 1e-4f; }))
            unique.push_back(p);
    if (unique.size() < 3) return {};
    std::vector<b2Vec2> hull(2 * unique.size());
    size_t k = 0;
    // Popping on a zero cross product as well drops points in the middle of a straight edge,
    // leaving real corners only.
    for (size_t i = 0; i < unique.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], unique[i]) <= 0) --k;
        hull[k++] = unique[i];
    }
    // The upper edge starts at the second-last point, and `lower` keeps it from popping the end of
    // the finished lower edge.
    for (size_t i = unique.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], unique[i]) <= 0) --k;
        hull[k++] = unique[i];
    }
    // The sweep back ends by adding the starting point again, so the last entry is cut. For (0,0),
    // (1,0), (2,0) this leaves two points, which the size check below rejects.
    hull.resize(k - 1);
    double area = 0;
    for (size_t i = 1; i + 1 < hull.size(); ++i) area += cross(hull[0], hull[i], hull[i + 1]) / 2;
    if (hull.size() < 3 || area < 1e-4) return {};
    return hull;
}

}  // namespace

// The fixtures, body pointers and stay tag are not copied: they belong to the source's own place
// in the world, and sharing them would leave two colliders claiming the same fixtures.
Collider& Collider::operator=(const Collider& other) {
    Component::operator=(other);
    isTrigger = other.isTrigger;
    offset = other.offset;
    density = other.density;
    friction = other.friction;
    bounciness = other.bounciness;
    ignored_ = other.ignored_;
    id_ = nextId_++;
    // Room for the usual one shape: a pooled copy stocked while its scene loads is assigned here
    // first, so its body is later built in play without allocating.
    fixtures_.reserve(1);
    return *this;
}

Collider::~Collider() = default;

RigidBody* Collider::attachedRigidbody() const { return host_; }

// Looks only in this collider's own list, so the answer can differ when the two are swapped.
bool Collider::ignores(const Collider& other) const {
    return std::find(ignored_.begin(), ignored_.end(), other.id_) != ignored_.end();
}

namespace {

uint8_t stayHooksOf(const SceneObject& o) {
    uint8_t hooks = 0;
    for (const Script* s : o.scripts()) hooks |= s->stayHooks();
    return hooks;
}

}  // namespace

// An alignment above 3 leaves the two lowest address bits zero. A collider at 0x1000 with tag 2 is
// stored as 0x1002, and masking with ~kStayTagBits gives 0x1000 back.
static_assert(alignof(Collider) > Collider::kStayTagBits, "the stay tag lives in the low bits of a collider's address");

uint8_t Collider::listeningHooks() const {
    const SceneObject& own = *gameObject();
    const SceneObject* hostObject = host_ ? host_->gameObject() : nullptr;
    uint8_t hooks = stayHooksOf(own);
    if (hostObject && hostObject != &own) hooks |= stayHooksOf(*hostObject);
    return hooks;
}

// Rewrites the tag on live fixtures without rebuilding them, so existing contacts are kept.
// Without fixtures it just stores the tag for addFixture() to use later.
void Collider::retagStays() {
    stayTag_ = listeningHooks();
    for (b2Fixture* f : fixtures_) f->GetUserData().pointer = reinterpret_cast<uintptr_t>(this) | stayTag_;
}

void Collider::addFixture(b2Body* body, const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.isSensor = isTrigger;
    def.density = std::max(density, 0.0f);
    def.friction = friction;
    def.restitution = bounciness;
    // Layer 3 becomes category bit 0x0008; the mask with 15 keeps the shift within the 16 bits
    // Box2D has for categories.
    def.filter.categoryBits = static_cast<uint16_t>(1u << (gameObject()->layer & 15));
    def.filter.maskBits = scene()->physics().layerMask(gameObject()->layer);
    def.userData.pointer = reinterpret_cast<uintptr_t>(this) | stayTag_;
    // Box2D clones the shape, so callers may pass one from their stack. The fixture itself stays
    // owned by the body.
    fixtures_.push_back(body->CreateFixture(&def));
}

// Without fixtures the result is an empty box at the transform's position, not at the collider's
// offset.
Bounds Collider::bounds() const {
    if (fixtures_.empty()) {
        const Vec2 p = transform().position().xy();
        return {p, p};
    }
    // From the shapes where the body stands now: the broad phase's boxes are fattened by a margin
    // and lag behind a moving body.
    b2AABB box;
    // A default b2AABB is uninitialised, so the first part must replace it rather than be combined
    // with it.
    bool first = true;
    for (b2Fixture* f : fixtures_) {
        const b2Shape* shape = f->GetShape();
        for (int32 child = 0; child < shape->GetChildCount(); ++child) {
            b2AABB part;
            shape->ComputeAABB(&part, f->GetBody()->GetTransform(), child);
            if (first) box = part;
            else box.Combine(part);
            first = false;
        }
    }
    return {{box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y}};
}

bool Collider::overlapPoint(Vec2 p) const {
    return std::any_of(fixtures_.begin(), fixtures_.end(), [p](b2Fixture* f) { return f->TestPoint({p.x, p.y}); });
}

// A collider that is neither hosted nor active is left alone; activation builds it later from the
// settings it has then.
void Collider::refresh() {
    if (scene() && (hostBody_ || isActiveAndEnabled())) scene()->physics().buildCollider(*this);
}

void Collider::onActivationChanged(bool active) {
    if (!scene()) return;
    // An object can become active while this component is disabled, and then the collider must
    // stay out of the world.
    if (active && enabled()) scene()->physics().buildCollider(*this);
    else scene()->physics().releaseCollider(*this);
}

void Collider::onEnabledChanged(bool on) {
    if (!scene()) return;
    if (on) scene()->physics().buildCollider(*this);
    else scene()->physics().releaseCollider(*this);
}

void BoxCollider::buildShapes(b2Body* body, Vec2 scale, Vec2 off, float angle) {
    // The absolute value lets mirrored objects work: size 2 at scale -1.5 gives a half width of
    // 1.5. The negated test below also turns away NaN, which a plain "too small" comparison would
    // let through.
    const float hx = std::abs(size.x * scale.x) * 0.5f, hy = std::abs(size.y * scale.y) * 0.5f;
    if (!(hx > 0.001f && hy > 0.001f)) return;
    const b2Vec2 centre = place(offset, scale, off, angle);
    if (!shapeFits(*this, std::max(hx, hy), centre)) return;
    b2PolygonShape box;
    box.SetAsBox(hx, hy, centre, angle * kDeg2Rad);
    addFixture(body, box);
}

void CircleCollider::buildShapes(b2Body* body, Vec2 scale, Vec2 off, float angle) {
    // A Box2D circle cannot become an ellipse, so the larger scale wins: radius 0.5 at scale (2,
    // -3) gives 1.5.
    const float r = std::abs(radius) * std::max(std::abs(scale.x), std::abs(scale.y));
    if (!(r > 0.001f)) return;
    const b2Vec2 centre = place(offset, scale, off, angle);
    if (!shapeFits(*this, r, centre)) return;
    b2CircleShape circle;
    circle.m_radius = r;
    circle.m_p = centre;
    addFixture(body, circle);
}

void PolygonCollider::buildShapes(b2Body* body, Vec2 scale, Vec2 off, float angle) {
    for (const auto& path : paths) {
        if (path.size() < 3) {
            Log::warnf("polygon collider on {}: a path needs at least 3 points, has {}", gameObject()->path(), path.size());
            continue;
        }
        Polygon2 placed;
        for (const Vec2& p : path) {
            // The offset is added before scaling, so it grows and turns with the outline.
            const b2Vec2 q = place(p + offset, scale, off, angle);
            placed.push_back({q.x, q.y});
        }
        if (!std::all_of(placed.begin(), placed.end(), [](Vec2 v) { return withinWorld({v.x, v.y}); })) {
            // The infinite extent makes shapeFits() fail for certain; it is called here just for
            // its warning, once per path.
            shapeFits(*this, INFINITY, {placed.front().x, placed.front().y});
            continue;
        }
        // Pieces are limited to the vertex count a b2PolygonShape can hold.
        const std::vector<Polygon2> pieces = decomposeConvex(placed, b2_maxPolygonVertices);
        if (pieces.empty()) {
            Log::warnf("polygon collider on {}: a path has no area (points repeat or lie on one line); left out",
                       gameObject()->path());
            continue;
        }
        for (const Polygon2& piece : pieces) {
            std::vector<b2Vec2> pts;
            for (Vec2 v : piece) pts.push_back({v.x, v.y});
            // Box2D aborts on a polygon it cannot hull; a sliver left by the split is skipped.
            const std::vector<b2Vec2> hull = convexHull(pts);
            if (hull.empty()) continue;
            b2PolygonShape poly;
            poly.Set(hull.data(), static_cast<int32>(hull.size()));
            addFixture(body, poly);
        }
    }
}

}  // namespace plat

namespace plat {

// Null when the other collider no longer exists, so a script that keeps a Collision must check the
// result.
SceneObject* Collision::gameObject() const {
    Collider* c = collider.get();
    return c ? c->gameObject() : nullptr;
}

}  // namespace plat
