#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "platform/physics/Collider.h"
#include "platform/physics/GrabJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/SpringJoint.h"
#include "platform/core/Log.h"
#include "platform/physics/RigidBody.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Script.h"

namespace plat {
namespace {

// Bodies marked kinematic are simulated as very heavy dynamic bodies without gravity, so their
// triggers still meet static colliders (raw Box2D kinematic bodies never touch static ones).
constexpr float kKinematicMass = 1.0e5f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// A kinematic body of triggers moved by a short way (by its script, or by the parent it rides on)
// is given the velocity that brings it there within the step, so Box2D sees it coming: its
// broad-phase box is stretched ahead of it, where a teleport re-files the box and re-pairs it every
// step. Longer jumps (a respawn, a finger swept across the screen), sharp turns and solid bodies are
// still placed.
constexpr float kMaxDriveDistance = 0.5f;  // metres per step: 25 m/s
constexpr float kMaxDriveTurn = 0.5f;      // radians per step

Collider* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer & ~Collider::kStayTagBits); }

uint8_t stayTagOf(b2Fixture* f) { return static_cast<uint8_t>(f->GetUserData().pointer & Collider::kStayTagBits); }

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }

using PairKey = std::pair<uint64_t, uint64_t>;

// Inserts `key` into the sorted `keys`; false when it was there already.
bool insertSorted(std::vector<PairKey>& keys, const PairKey& key) {
    const auto it = std::lower_bound(keys.begin(), keys.end(), key);
    if (it != keys.end() && *it == key) return false;
    keys.insert(it, key);
    return true;
}

bool eraseSorted(std::vector<PairKey>& keys, const PairKey& key) {
    const auto it = std::lower_bound(keys.begin(), keys.end(), key);
    if (it == keys.end() || *it != key) return false;
    keys.erase(it);
    return true;
}

using PairCounts = std::vector<std::pair<PairKey, int>>;

PairCounts::iterator findCount(PairCounts& counts, const PairKey& key) {
    return std::lower_bound(counts.begin(), counts.end(), key, [](const auto& entry, const PairKey& k) { return entry.first < k; });
}
Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }

// Stays go only to the scripts that have the stay hook; begins and ends go to every script.
bool hears(const Script& s, int kind, uint8_t stayHook) {
    return (kind != 1 || (s.stayHooks() & stayHook)) && s.started() && s.isActiveAndEnabled();
}

void sendTrigger(Collider& self, Collider& other, int kind) {
    auto deliver = [&](SceneObject* o) {
        // By index: a hook may attach a script to this object while we walk its list.
        for (size_t i = 0; i < o->scripts().size(); ++i) {
            Script* s = o->scripts()[i];
            if (!hears(*s, kind, Script::kTriggerStay)) continue;
            if (kind == 0) s->onTriggerEnter(other);
            else if (kind == 1) s->onTriggerStay(other);
            else s->onTriggerExit(other);
            if (!self.isAlive() || !other.isAlive()) return;
        }
    };
    SceneObject* own = self.gameObject();
    deliver(own);
    RigidBody* host = self.attachedRigidbody();
    if (host && host->gameObject() != own && self.isAlive() && other.isAlive()) deliver(host->gameObject());
}

void sendCollision(Collider& self, const Collision& c, int kind) {
    auto deliver = [&](SceneObject* o) {
        for (size_t i = 0; i < o->scripts().size(); ++i) {
            Script* s = o->scripts()[i];
            if (!hears(*s, kind, Script::kCollisionStay)) continue;
            if (kind == 0) s->onCollisionEnter(c);
            else if (kind == 1) s->onCollisionStay(c);
            else s->onCollisionExit(c);
        }
    };
    SceneObject* own = self.gameObject();
    deliver(own);
    RigidBody* host = self.attachedRigidbody();
    if (host && host->gameObject() != own) deliver(host->gameObject());
}

// The physics components of an object, by index and without a list of their own: a spawn and a
// destroy each walk them several times, and a list per walk would be a heap allocation each.
template <typename T, typename Fn>
void forEachOf(SceneObject& object, Fn&& fn) {
    for (size_t i = 0; i < object.components().size(); ++i)
        if (Component* c = object.components()[i].get(); c->physicsKind() == T::kPhysicsKind) fn(static_cast<T&>(*c));
}

// The object's first rigid body, as getComponent finds it.
RigidBody* bodyOf(const SceneObject& object) {
    for (const auto& c : object.components())
        if (c->physicsKind() == RigidBody::kPhysicsKind) return static_cast<RigidBody*>(c.get());
    return nullptr;
}

// The nearest rigid body of the object or of an ancestor, as getComponentInParent finds it.
RigidBody* bodyAbove(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->transform().parent())
        if (RigidBody* rb = bodyOf(*o)) return rb;
    return nullptr;
}

}  // namespace

struct PhysicsWorld::Event {
    int kind;  // 0 began, 1 stays, 2 ended
    bool sensor;
    Ref<Collider> a, b;
    ColliderPair key;  // the pair as a key, readable after either collider is gone
    Vec2 relativeVelocity;  // b minus a
    std::array<ContactPoint, 2> points{};
    int pointCount = 0;
};

class PhysicsWorld::Listener : public b2ContactListener, public b2DestructionListener {
public:
    Listener(std::vector<Event>& events, PairCounts& touchingFixtures)
        : events_(events), touchingFixtures_(touchingFixtures) {}

    void BeginContact(b2Contact* contact) override { record(contact, 0); }
    void EndContact(b2Contact* contact) override { record(contact, 2); }

    void SayGoodbye(b2Joint* joint) override {
        // Springs carry a tag bit in their user data; both components are at least 2-aligned.
        const uintptr_t data = joint->GetUserData().pointer;
        if (joint->GetType() == e_mouseJoint) {
            if (data) forgetGrab(*reinterpret_cast<GrabJoint*>(data));
        } else if (data & SpringJoint::kUserDataTag) {
            forgetSpring(*reinterpret_cast<SpringJoint*>(data & ~SpringJoint::kUserDataTag));
        } else if (auto* hinge = reinterpret_cast<HingeJoint*>(data)) {
            forgetJoint(*hinge);
        }
    }
    void SayGoodbye(b2Fixture*) override {}

private:
    void record(b2Contact* contact, int kind) {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        Collider* ca = colliderOf(fa);
        Collider* cb = colliderOf(fb);
        const ColliderPair key{std::min(ca->id(), cb->id()), std::max(ca->id(), cb->id())};
        const auto it = findCount(touchingFixtures_, key);
        const bool known = it != touchingFixtures_.end() && it->first == key;
        if (kind == 0) {
            if (known) ++it->second;
            else touchingFixtures_.insert(it, {key, 1});
        } else if (known && --it->second <= 0) {
            touchingFixtures_.erase(it);
        }
        Event e{kind, fa->IsSensor() || fb->IsSensor(), Ref<Collider>(ca), Ref<Collider>(cb), key, {}, {}, 0};
        if (kind == 0 && !e.sensor) {
            b2WorldManifold wm;
            contact->GetWorldManifold(&wm);
            const int n = std::min(contact->GetManifold()->pointCount, 2);
            for (int i = 0; i < n; ++i) e.points[i] = {fromB2(wm.points[i]), fromB2(wm.normal)};
            e.pointCount = n;
            const b2Vec2 p = n > 0 ? wm.points[0] : fb->GetBody()->GetWorldCenter();
            e.relativeVelocity = fromB2(fb->GetBody()->GetLinearVelocityFromWorldPoint(p) -
                                        fa->GetBody()->GetLinearVelocityFromWorldPoint(p));
        }
        events_.push_back(std::move(e));
    }
    std::vector<Event>& events_;
    PairCounts& touchingFixtures_;
};

class PhysicsWorld::Filter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // Layers first: they read the fixtures at hand and turn away most pairs of a pile (weapons
        // never meet weapons) before the colliders' own lists are fetched.
        return b2ContactFilter::ShouldCollide(a, b) && !colliderOf(a)->ignores(*colliderOf(b));
    }
};

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(toB2(gravity_))) {
    layerMasks_.fill(0xFFFF);
    events_.reserve(1024);
    delivering_.reserve(1024);
    touching_.reserve(1024);
    touchingFixtures_.reserve(1024);
    touchingPairs_.reserve(1024);
    bodies_.reserve(1024);
    listener_ = std::make_unique<Listener>(events_, touchingFixtures_);
    filter_ = std::make_unique<Filter>();
    world_->SetContactListener(listener_.get());
    world_->SetDestructionListener(listener_.get());
    world_->SetContactFilter(filter_.get());
}

PhysicsWorld::~PhysicsWorld() {
    world_->SetContactListener(nullptr);
}

void PhysicsWorld::forgetJoint(HingeJoint& j) { j.joint_ = nullptr; }

void PhysicsWorld::forgetGrab(GrabJoint& j) { j.joint_ = nullptr; }

void PhysicsWorld::setGravity(Vec2 g) {
    gravity_ = g;
    world_->SetGravity(toB2(g));
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

size_t PhysicsWorld::bodyCount() const { return static_cast<size_t>(world_->GetBodyCount()); }

static void applyMass(RigidBody& rb) {
    b2Body* body = rb.body();
    if (!body || body->GetType() != b2_dynamicBody) return;
    b2MassData md;
    body->GetMassData(&md);
    const float wanted = rb.isKinematic() ? kKinematicMass : std::max(rb.mass, 0.0001f);
    const float ratio = md.mass > 0 ? wanted / md.mass : 1.0f;
    md.mass = wanted;
    md.I = md.I > 0 ? md.I * ratio : wanted * 0.1f;
    if (!std::isfinite(md.I) || !(md.I > 0) || !std::isfinite(md.center.x) || !std::isfinite(md.center.y)) return;
    body->SetMassData(&md);
}

b2Body* PhysicsWorld::createBody(RigidBody& rb) {
    Transform& t = rb.transform();
    b2BodyDef def;
    def.type = rb.bodyType == BodyType::Static ? b2_staticBody : b2_dynamicBody;
    def.position = toB2(t.position().xy());
    def.angle = t.rotation() * kDeg2Rad;
    def.gravityScale = rb.isKinematic() ? 0 : rb.gravityScale;
    def.linearDamping = rb.linearDamping;
    def.angularDamping = rb.angularDamping;
    def.fixedRotation = rb.fixedRotation;
    def.bullet = rb.bullet;
    def.allowSleep = !rb.isKinematic();  // scripts move kinematic bodies; they must keep meeting others
    def.enabled = rb.isActiveAndEnabled();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    b2Body* body = world_->CreateBody(&def);
    rb.body_ = body;
    rb.syncedVersion_ = t.version();
    rb.driven_ = false;
    rb.bodySlot_ = bodies_.size();
    bodies_.push_back(&rb);
    // Box2D gives a body without shapes no mass, which makes it immovable; a dynamic body has its
    // mass whether or not colliders come (a ragdoll part that is only a picture still swings).
    // Kinematic ones get theirs with their colliders, as before.
    if (!rb.isKinematic()) applyMass(rb);
    return body;
}

void PhysicsWorld::buildCollider(Collider& c) {
    releaseCollider(c);
    if (!c.isActiveAndEnabled()) return;
    RigidBody* host = bodyAbove(*c.gameObject());
    b2Body* body = host ? host->body() : nullptr;
    Transform& t = c.transform();
    Vec2 offset{}, scale{t.lossyScale().x, t.lossyScale().y};
    float angle = 0;
    if (body) {
        const Transform& ht = host->transform();
        offset = (t.position().xy() - ht.position().xy()).rotated(-ht.rotation());
        angle = t.rotation() - ht.rotation();
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = toB2(t.position().xy());
        def.angle = t.rotation() * kDeg2Rad;
        body = world_->CreateBody(&def);
        c.ownStaticBody_ = body;
        staticColliders_.push_back(&c);
    }
    c.hostBody_ = body;
    c.host_ = host;
    c.retagStays();
    c.buildShapes(body, scale, offset, angle);
    if (host) applyMass(*host);
    shapesChanged();
}

void PhysicsWorld::releaseCollider(Collider& c) {
    if (!c.fixtures_.empty()) shapesChanged();
    if (c.hostBody_) {
        for (b2Fixture* f : c.fixtures_) c.hostBody_->DestroyFixture(f);
        // Box2D leaves a dynamic body with no fixtures at zero mass, which no force or gravity
        // moves: a body whose colliders are all switched off keeps its own mass instead.
        if (c.host_ && c.host_->body() == c.hostBody_) applyMass(*c.host_);
    }
    c.fixtures_.clear();
    if (c.ownStaticBody_) {
        world_->DestroyBody(c.ownStaticBody_);
        c.ownStaticBody_ = nullptr;
        staticColliders_.erase(std::remove(staticColliders_.begin(), staticColliders_.end(), &c), staticColliders_.end());
    }
    c.hostBody_ = nullptr;
    c.host_ = nullptr;
}

bool PhysicsWorld::jointBodies(const Component& j, const RigidBody* connected, const char* kind, b2Body*& own,
                               b2Body*& other) {
    if (!j.isActiveAndEnabled()) return false;
    const RigidBody* body = j.gameObject()->getComponent<RigidBody>();
    if (!body || !body->body()) return false;
    if (connected == body) {
        Log::warnf("{} on {}: it is connected to its own body; left out", kind, j.gameObject()->path());
        return false;
    }
    if (connected && !connected->body()) return false;  // its partner's body is not built yet
    own = body->body();
    other = connected ? connected->body() : groundBody();
    return true;
}

void PhysicsWorld::buildJoint(HingeJoint& j) {
    j.release();
    RigidBody* other = j.connectedBody.get();
    b2Body *bodyA = nullptr, *bodyB = nullptr;
    if (!jointBodies(j, other, "hinge", bodyA, bodyB)) return;
    const Vec3 s = j.transform().lossyScale();
    const Vec2 localA(j.anchor.x * s.x, j.anchor.y * s.y);
    const b2Vec2 worldAnchor = bodyA->GetWorldPoint(toB2(localA));
    b2RevoluteJointDef def;
    def.bodyA = bodyA;
    def.bodyB = bodyB;
    def.localAnchorA = toB2(localA);
    def.localAnchorB = j.autoConfigureConnectedAnchor || !other ? bodyB->GetLocalPoint(worldAnchor) : toB2(j.connectedAnchor);
    if (j.autoConfigureConnectedAnchor && other) j.connectedAnchor = fromB2(def.localAnchorB);
    def.referenceAngle = bodyB->GetAngle() - bodyA->GetAngle();
    def.collideConnected = j.enableCollision;
    def.enableLimit = j.useLimits;
    def.lowerAngle = j.lowerAngle * kDeg2Rad;
    def.upperAngle = j.upperAngle * kDeg2Rad;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&j);
    j.joint_ = world_->CreateJoint(&def);
}

b2Body* PhysicsWorld::groundBody() {
    if (!ground_) {
        b2BodyDef def;
        ground_ = world_->CreateBody(&def);
    }
    return ground_;
}

void PhysicsWorld::attach(SceneObject& object) {
    if (RigidBody* rb = bodyOf(object); rb && !rb->body()) createBody(*rb);
    forEachOf<Collider>(object, [this](Collider& c) { buildCollider(c); });
}

void PhysicsWorld::attachJoints(SceneObject& object) {
    forEachOf<HingeJoint>(object, [this](HingeJoint& j) { buildJoint(j); });
    forEachOf<SpringJoint>(object, [this](SpringJoint& j) { buildSpring(j); });
}

void PhysicsWorld::detach(SceneObject& object) {
    forEachOf<HingeJoint>(object, [](HingeJoint& j) { j.release(); });
    forEachOf<SpringJoint>(object, [](SpringJoint& j) { j.release(); });
    forEachOf<GrabJoint>(object, [](GrabJoint& j) { j.release(); });
    if (RigidBody* rb = bodyOf(object); rb && rb->body_) {
        // Its own colliders and those of descendants that rode on this body go with it, in the one
        // call: shape by shape, Box2D would work the body's mass out again after each.
        for (b2Fixture* f = rb->body_->GetFixtureList(); f; f = f->GetNext()) {
            Collider* c = colliderOf(f);
            c->fixtures_.clear();
            c->hostBody_ = nullptr;
            c->host_ = nullptr;
        }
        world_->DestroyBody(rb->body_);
        shapesChanged();
        rb->body_ = nullptr;
        // Left as a gap, closed before the bodies are next walked: a blast's hundreds of deaths
        // would each move the whole list up by one.
        bodies_[rb->bodySlot_] = nullptr;
        bodiesHaveGaps_ = true;
    }
    // What is left: colliders on a body above this object, or on a static body of their own.
    forEachOf<Collider>(object, [this](Collider& c) { releaseCollider(c); });
}

void PhysicsWorld::scriptJoined(SceneObject& object) {
    forEachOf<Collider>(object, [](Collider& c) { c.retagStays(); });
    if (RigidBody* rb = bodyOf(object); rb && rb->body_)
        for (b2Fixture* f = rb->body_->GetFixtureList(); f; f = f->GetNext()) colliderOf(f)->retagStays();
}

void PhysicsWorld::closeBodyGaps() {
    if (!bodiesHaveGaps_) return;
    bodiesHaveGaps_ = false;
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), nullptr), bodies_.end());
    for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->bodySlot_ = i;
}

void PhysicsWorld::syncBodiesFromTransforms() {
    closeBodyGaps();
    for (RigidBody* rb : bodies_) {
        // Most bodies need nothing: that is told from the rigid body and its transform alone,
        // before the Box2D body (one more cache miss per body) is looked at.
        const Transform& t = rb->transform();
        const bool moved = t.version() != rb->syncedVersion_;
        // A kinematic body follows its transform also where an ancestor carried it; one without a
        // parent was written from its body after the last step, and differs only when moved since.
        const bool follows = moved || (rb->isKinematic() && t.parent());
        if (!follows && !rb->hasRotationTarget_ && !rb->driven_) continue;
        b2Body* body = rb->body_;
        if (!body->IsEnabled()) continue;
        const bool drovePreviousStep = rb->driven_;
        rb->driven_ = false;
        if (follows) {
            const Vec2 p = t.position().xy();
            const float a = t.rotation() * kDeg2Rad;
            if (rb->isKinematic()) drive(*rb, *body, p, a, moved || drovePreviousStep);
            else teleport(*body, p, a, moved);
        }
        // A body driven to its pose last step and left there by its script now holds still.
        if (drovePreviousStep && !rb->driven_) {
            body->SetLinearVelocity({0, 0});
            body->SetAngularVelocity(0);
        }
        if (rb->hasRotationTarget_) {
            body->SetAngularVelocity((rb->rotationTarget_ * kDeg2Rad - body->GetAngle()) / Time::fixedDeltaTime());
            rb->hasRotationTarget_ = false;
        }
    }
    for (Collider* c : staticColliders_) {
        const Transform& t = c->transform();
        const Vec2 p = t.position().xy();
        const float a = t.rotation() * kDeg2Rad;
        const b2Vec2 bp = c->ownStaticBody_->GetPosition();
        if (bp.x != p.x || bp.y != p.y || c->ownStaticBody_->GetAngle() != a) c->ownStaticBody_->SetTransform(toB2(p), a);
    }
}

void PhysicsWorld::teleport(b2Body& body, Vec2 p, float angle, bool moved) {
    const b2Vec2 bp = body.GetPosition();
    if (moved || std::abs(bp.x - p.x) > 1e-6f || std::abs(bp.y - p.y) > 1e-6f || std::abs(body.GetAngle() - angle) > 1e-6f) {
        body.SetTransform(toB2(p), angle);
        // Box2D skips contacts between two sleeping bodies; a teleported body must be awake or a
        // weapon gliding into a resting ragdoll would never touch it.
        body.SetAwake(true);
    }
}

void PhysicsWorld::drive(RigidBody& rb, b2Body& body, Vec2 p, float angle, bool placed) {
    const b2Vec2 bp = body.GetPosition();
    const Vec2 d{p.x - bp.x, p.y - bp.y};
    const float turn = angle - body.GetAngle();
    const bool atPose = std::abs(d.x) <= 1e-6f && std::abs(d.y) <= 1e-6f && std::abs(turn) <= 1e-6f;
    // Where neither its script nor the bridge put it, a body standing at its pose and moving by a
    // velocity of its own (a drag cursor chasing the finger) goes on by that velocity.
    const bool ownMotion = body.GetLinearVelocity().LengthSquared() > 0 || body.GetAngularVelocity() != 0;
    if (atPose && !placed && ownMotion) return;
    rb.driven_ = true;
    // Only a body of triggers glides: its speed touches nothing else. A solid one at the speed of its
    // script would strike what it meets like a hundred-tonne projectile; placed, it shoves gently.
    const bool far = d.length() > kMaxDriveDistance || std::abs(turn) > kMaxDriveTurn;
    const bool glides = !far && !hasSolidShape(body);
    if (!atPose && !glides) teleport(body, p, angle, true);
    b2Vec2 v{0, 0};
    float w = 0;
    if (glides) {
        // Box2D damps a velocity before it moves the body by it: ask for that much more.
        const float dt = Time::fixedDeltaTime();
        v = (1 + dt * body.GetLinearDamping()) / dt * toB2(d);
        w = (1 + dt * body.GetAngularDamping()) / dt * turn;
    }
    body.SetLinearVelocity(v);
    body.SetAngularVelocity(w);
    // Box2D skips contacts between two sleeping bodies (see teleport).
    if (!atPose || placed) body.SetAwake(true);
}

bool PhysicsWorld::hasSolidShape(const b2Body& body) {
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
        if (!f->IsSensor()) return true;
    return false;
}

void PhysicsWorld::syncTransformsFromBodies() {
    closeBodyGaps();
    for (RigidBody* rb : bodies_) {
        b2Body* body = rb->body_;
        if (!body->IsEnabled() || body->GetType() == b2_staticBody) continue;
        Transform& t = rb->transform();
        const bool moved = t.version() != rb->syncedVersion_;
        if (body->IsAwake() || moved) {
            const b2Vec2 p = body->GetPosition();
            const float angle = body->GetAngle();
            // A root already reads the pose last written from its body when neither moved since
            // (a weapon held still by its script); one under a parent moves with the parent. A
            // driven body keeps the pose exactly as its script or its parent put it: its body only
            // follows that pose. Only a solid root may have been pushed off it, by a wall.
            const bool unchanged = !moved && !t.parent() && p.x == rb->syncedPose_.x && p.y == rb->syncedPose_.y &&
                                   angle == rb->syncedAngle_;
            const bool keepsPose = rb->driven_ && (t.parent() || !hasSolidShape(*body));
            if (!unchanged && !keepsPose) {
                t.setPosition({p.x, p.y, t.position().z});
                t.setRotation(angle * kRad2Deg);
            }
            rb->syncedPose_ = {p.x, p.y};
            rb->syncedAngle_ = angle;
        }
        rb->syncedVersion_ = t.version();
    }
}

void PhysicsWorld::step(float dt) {
    syncBodiesFromTransforms();
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    // Nothing asks where the shapes are between the teleports above and the step.
    shapesChanged();
    syncTransformsFromBodies();
    deliverEvents();
    deliverStays();
}

void PhysicsWorld::deliverEvents() {
    // Hooks may destroy fixtures (which records ended events); those are delivered next step.
    delivering_.swap(events_);
    events_.clear();
    for (const Event& e : delivering_) {
        // Scripts hear of colliders, not of the fixtures a collider is split into: a pair begins
        // when its first fixtures touch and ends when its last ones part. A collider rebuilt while
        // touching (a dented mesh) loses its fixtures and touches again in the next step, and that
        // is neither an end nor a new contact.
        if (e.kind == 0 && !insertSorted(touchingPairs_, e.key)) continue;
        if (e.kind == 2) {
            const auto still = findCount(touchingFixtures_, e.key);
            if ((still != touchingFixtures_.end() && still->first == e.key) || !eraseSorted(touchingPairs_, e.key)) continue;
        }
        Collider* a = e.a.get();
        Collider* b = e.b.get();
        if (!a || !b) continue;
        if (e.sensor) {
            sendTrigger(*a, *b, e.kind);
            if (a->isAlive() && b->isAlive()) sendTrigger(*b, *a, e.kind);
            continue;
        }
        Collision forA{e.b, e.a, Ref<RigidBody>(b->attachedRigidbody()), e.relativeVelocity, e.points, e.pointCount};
        sendCollision(*a, forA, e.kind);
        if (!a->isAlive() || !b->isAlive()) continue;
        Collision forB{e.a, e.b, Ref<RigidBody>(a->attachedRigidbody()), e.relativeVelocity * -1.0f, e.points, e.pointCount};
        for (int i = 0; i < forB.contactCount; ++i) forB.contacts[i].normal = forB.contacts[i].normal * -1.0f;
        sendCollision(*b, forB, e.kind);
    }
    delivering_.clear();
}

void PhysicsWorld::deliverStays() {
    // The pairs are copied first because a hook may switch a collider off, which destroys Box2D
    // contacts under the walk. Plain pointers are enough here, unlike the Refs of the began and
    // ended events: colliders are freed only by the scene's deferred destroys at the end of the
    // frame, never inside a physics step, and this runs for every touching pair of every step.
    for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        const bool sensor = fa->IsSensor() || fb->IsSensor();
        const uint8_t hook = sensor ? Script::kTriggerStay : Script::kCollisionStay;
        if (!((stayTagOf(fa) | stayTagOf(fb)) & hook)) continue;
        touching_.push_back({colliderOf(fa), colliderOf(fb), sensor});
    }
    for (const TouchingPair& pair : touching_) {
        Collider* a = pair.a;
        Collider* b = pair.b;
        if (!a->isAlive() || !b->isAlive() || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) continue;
        if (pair.sensor) {
            sendTrigger(*a, *b, 1);
            if (a->isAlive() && b->isAlive()) sendTrigger(*b, *a, 1);
        } else {
            sendCollision(*a, Collision{b, a, Ref<RigidBody>(b->attachedRigidbody()), {}, {}, 0}, 1);
            if (a->isAlive() && b->isAlive())
                sendCollision(*b, Collision{a, b, Ref<RigidBody>(a->attachedRigidbody()), {}, {}, 0}, 1);
        }
    }
    touching_.clear();
}

namespace {

class ClosestRay : public b2RayCastCallback {
public:
    explicit ClosestRay(unsigned mask) : mask_(mask) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        if (!(f->GetFilterData().categoryBits & mask_)) return -1;
        hit.collider = colliderOf(f);
        hit.point = fromB2(point);
        hit.normal = fromB2(normal);
        fractionHit = fraction;
        return fraction;
    }
    RaycastHit hit;
    float fractionHit = 0;

private:
    unsigned mask_;
};

class AabbCollector : public b2QueryCallback {
public:
    explicit AabbCollector(std::vector<b2Fixture*>& out) : out_(out) {}
    bool ReportFixture(b2Fixture* f) override {
        out_.push_back(f);
        return true;
    }

private:
    std::vector<b2Fixture*>& out_;
};

}  // namespace

RaycastHit PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask) const {
    const float len = direction.length();
    if (len <= 0 || distance <= 0 || !std::isfinite(distance)) {
        RaycastHit hit;
        hit.collider = overlapPoint(origin, layerMask);
        hit.point = origin;
        return hit;
    }
    const Vec2 end = origin + direction * (distance / len);
    ClosestRay cb(layerMask);
    world_->RayCast(&cb, toB2(origin), toB2(end));
    if (cb.hit.collider) cb.hit.distance = cb.fractionHit * distance;
    return cb.hit;
}

const PhysicsWorld::TaggedBoxes& PhysicsWorld::taggedBoxes(const std::string& tag) const {
    auto kept = std::find_if(taggedBoxes_.begin(), taggedBoxes_.end(), [&](const TaggedBoxes& b) { return b.tag == tag; });
    if (kept == taggedBoxes_.end()) kept = taggedBoxes_.insert(taggedBoxes_.end(), TaggedBoxes{tag, 0, {}});
    TaggedBoxes& found = *kept;
    if (found.version == shapesVersion_) return found;
    found.version = shapesVersion_;
    found.boxes.clear();
    // Switched-off bodies are out of the world's queries; switching one on counts as a change.
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
        if (!b->IsEnabled()) continue;
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            if (colliderOf(f)->gameObject()->tag != tag) continue;
            const b2Shape* shape = f->GetShape();
            for (int32 child = 0; child < shape->GetChildCount(); ++child) {
                b2AABB box;
                shape->ComputeAABB(&box, b->GetTransform(), child);
                found.boxes.push_back({fromB2(box.lowerBound), fromB2(box.upperBound), f, child});
            }
        }
    }
    return found;
}

RaycastHit PhysicsWorld::raycastTagged(const std::string& tag, Vec2 origin, Vec2 direction, float distance) const {
    // The segment raycast() walks: only its start when it has no length or no direction. The
    // margin keeps a hit on a box's very edge, where rounding may put it a hair outside.
    constexpr float kMargin = 0.01f;
    const float len = direction.length();
    const Vec2 end = len > 0 && distance > 0 && std::isfinite(distance) ? origin + direction * (distance / len) : origin;
    const Vec2 lo{std::min(origin.x, end.x) - kMargin, std::min(origin.y, end.y) - kMargin};
    const Vec2 hi{std::max(origin.x, end.x) + kMargin, std::max(origin.y, end.y) + kMargin};
    const std::vector<Box>& boxes = taggedBoxes(tag).boxes;
    // Not-a-number coordinates fail every comparison and so go on to the full ray, as before.
    const bool near = std::any_of(boxes.begin(), boxes.end(), [&](const Box& b) {
        return !(lo.x > b.max.x || hi.x < b.min.x || lo.y > b.max.y || hi.y < b.min.y);
    });
    if (!near) return {};
    // The world's ray finds the closest of every shape along the segment; when no tagged shape
    // lies on it at all, the answer is no hit whatever else does, and the world is not walked.
    // Each shape is tested as the world's ray tests it, on the whole segment.
    const bool finite = std::isfinite(origin.x) && std::isfinite(origin.y) && std::isfinite(end.x) && std::isfinite(end.y);
    if (finite && end != origin) {
        b2RayCastInput input;
        input.p1 = toB2(origin);
        input.p2 = toB2(end);
        input.maxFraction = 1;
        const bool crossed = std::any_of(boxes.begin(), boxes.end(), [&](const Box& b) {
            b2RayCastOutput output;
            return b.fixture->RayCast(&output, input, b.child);
        });
        if (!crossed) return {};
    }
    const RaycastHit hit = raycast(origin, direction, distance);
    if (!hit || hit.collider->gameObject()->tag != tag) return {};
    return hit;
}

Collider* PhysicsWorld::overlapPoint(Vec2 point, unsigned layerMask) const {
    static thread_local std::vector<b2Fixture*> found;
    found.clear();
    AabbCollector cb(found);
    b2AABB box;
    box.lowerBound = toB2(point - Vec2(0.001f, 0.001f));
    box.upperBound = toB2(point + Vec2(0.001f, 0.001f));
    world_->QueryAABB(&cb, box);
    for (b2Fixture* f : found)
        if ((f->GetFilterData().categoryBits & layerMask) && f->TestPoint(toB2(point))) return colliderOf(f);
    return nullptr;
}

void PhysicsWorld::overlapCircle(Vec2 center, float radius, std::vector<Collider*>& out, unsigned layerMask) const {
    out.clear();
    if (!(radius > 0)) return;
    static thread_local std::vector<b2Fixture*> found;
    found.clear();
    AabbCollector cb(found);
    b2AABB box;
    box.lowerBound = toB2(center - Vec2(radius, radius));
    box.upperBound = toB2(center + Vec2(radius, radius));
    world_->QueryAABB(&cb, box);
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform at;
    at.Set(toB2(center), 0);
    for (b2Fixture* f : found) {
        if (!(f->GetFilterData().categoryBits & layerMask)) continue;
        if (!b2TestOverlap(&circle, 0, f->GetShape(), 0, at, f->GetBody()->GetTransform())) continue;
        Collider* c = colliderOf(f);
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
}

void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 15 || b < 0 || b > 15) return;
    const auto bitA = static_cast<uint16_t>(1u << a), bitB = static_cast<uint16_t>(1u << b);
    auto& maskA = layerMasks_[static_cast<size_t>(a)];
    auto& maskB = layerMasks_[static_cast<size_t>(b)];
    maskA = static_cast<uint16_t>(collide ? (maskA | bitB) : (maskA & ~bitB));
    maskB = static_cast<uint16_t>(collide ? (maskB | bitA) : (maskB & ~bitA));
}

void PhysicsWorld::ignoreCollision(Collider& a, Collider& b, bool ignore) {
    // Kept on both sides, so the filter asks one of them.
    for (auto [self, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        auto& list = self->ignored_;
        const auto it = std::find(list.begin(), list.end(), other->id_);
        if (ignore && it == list.end()) list.push_back(other->id_);
        if (!ignore && it != list.end()) list.erase(it);
    }
    // Box2D re-runs the filter only for new pairs; flag the existing contacts so it looks again.
    for (b2Fixture* f : a.fixtures()) f->Refilter();
}

}  // namespace plat
