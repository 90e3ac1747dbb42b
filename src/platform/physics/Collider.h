#pragma once
// Colliders and triggers. A collider on an object without its own rigid body moves with the
// nearest rigid body above it, or with its transform when there is none.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Fixture;
class b2Body;
class b2Shape;

namespace plat {

class RigidBody;

struct Bounds {
    Vec2 min, max;
    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
};

class Collider : public Component {
public:
    bool isTrigger = false;
    Vec2 offset{};
    float density = 1;
    float friction = 0.4f;
    float bounciness = 0;

    // The body this collider moves with (own or an ancestor's), null for a static collider.
    RigidBody* attachedRigidbody() const;
    Bounds bounds() const;
    bool overlapPoint(Vec2 worldPoint) const;
    // Rebuilds the shape after a script changed its size or points.
    void refresh();

    const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }

    // Colliders this one never touches (see PhysicsWorld::ignoreCollision). Partners are kept by
    // id, which no other collider ever gets, so the list survives every rebuild of either shape
    // and a destroyed partner leaves nothing that could point at freed memory.
    uint64_t id() const { return id_; }
    bool ignores(const Collider& other) const;

    // Its shapes carry, beside the collider, the stay hooks (Script::kTriggerStay,
    // Script::kCollisionStay) that some script of this object, or of the object of the body it moves
    // with, has: the bridge reads them for every touching pair of every step without fetching the
    // collider. They are worked out when the shapes are built and again when a script with a stay
    // hook joins either object.
    static constexpr uintptr_t kStayTagBits = 3;

    void onActivationChanged(bool active) override;
    void onEnabledChanged(bool on) override;
    static constexpr PhysicsKind kPhysicsKind = PhysicsKind::Collider;
    Collider() { setPhysicsKind(kPhysicsKind); }
    // Settings only, onto a collider out of the world (a pooled copy reset from its template's
    // pattern): it gets an id of its own, so nothing of an earlier life ignores or touches it.
    Collider& operator=(const Collider& other);
    ~Collider() override;

protected:
    friend class PhysicsWorld;
    // Adds this collider's shapes to `body`; `toBody` maps the collider's local points into the body.
    virtual void buildShapes(b2Body* body, Vec2 scale, Vec2 bodyLocalOffset, float bodyLocalAngle) = 0;
    void addFixture(b2Body* body, const b2Shape& shape);
    void retagStays();
    std::vector<b2Fixture*> fixtures_;
    std::vector<uint64_t> ignored_;
    uint64_t id_ = nextId_++;
    static inline uint64_t nextId_ = 1;
    b2Body* ownStaticBody_ = nullptr;  // a body made just for a collider with no rigid body above it
    b2Body* hostBody_ = nullptr;
    RigidBody* host_ = nullptr;

private:
    uint8_t listeningHooks() const;
    uint8_t stayTag_ = 0;
};

class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};

protected:
    void buildShapes(b2Body* body, Vec2 scale, Vec2 bodyLocalOffset, float bodyLocalAngle) override;
};

class CircleCollider : public Collider {
public:
    float radius = 0.5f;

protected:
    void buildShapes(b2Body* body, Vec2 scale, Vec2 bodyLocalOffset, float bodyLocalAngle) override;
};

// A polygon of one or more point paths, each a closed outline of 3 or more points, concave ones
// included: each path is split into convex pieces for the physics engine. A path that crosses
// itself is taken by its convex hull.
class PolygonCollider : public Collider {
public:
    std::vector<std::vector<Vec2>> paths;

protected:
    void buildShapes(b2Body* body, Vec2 scale, Vec2 bodyLocalOffset, float bodyLocalAngle) override;
};

}  // namespace plat
