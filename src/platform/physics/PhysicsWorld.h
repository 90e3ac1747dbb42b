#pragma once
// The Box2D bridge of one scene. Contact and trigger events are recorded during the step and
// delivered to scripts after it, never from inside Box2D's callbacks.
#include <array>
#include <utility>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/physics/Collision.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"

class b2World;
class b2Body;
class b2Fixture;

namespace plat {

class Collider;
class Component;
class GrabJoint;
class HingeJoint;
class SpringJoint;
class RigidBody;
class Scene;
class SceneObject;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec2 point, normal;
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

constexpr unsigned kAllLayers = 0xFFFFFFFFu;

class PhysicsWorld {
public:
    PhysicsWorld();  // one world per scene
    ~PhysicsWorld();

    static constexpr Vec2 kEarthGravity{0, -9.81f};

    // Gravity belongs to the scene's world: every scene starts with the earth's, whatever the scene
    // before it switched to, so a button that floats the arena leaves no other scene weightless.
    Vec2 gravity() const { return gravity_; }
    // Wakes every body, so resting ones feel the change at once.
    void setGravity(Vec2 g);

    // Bodies, colliders and joints of new objects enter the world here.
    void attach(SceneObject& object);
    // Joints enter after every body of a batch exists, so they can find their partners.
    void attachJoints(SceneObject& object);
    void detach(SceneObject& object);
    // A script with a stay hook joined `object`: the shapes of its colliders, and those moving with
    // its body, learn that their pairs now have a listener (see Collider::kStayTagBits).
    void scriptJoined(SceneObject& object);

    // One fixed step: teleports what scripts moved, steps Box2D, writes bodies back to transforms,
    // then delivers the step's contact and trigger events.
    void step(float dt);

    RaycastHit raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask = kAllLayers) const;
    // The closest hit along the ray, as `raycast` finds it, when its collider's object carries
    // `tag`; no hit otherwise. A ray that passes nowhere near such a collider is answered from a
    // box around all of them, without walking the world: many bullets looking for one target
    // cost little away from it.
    RaycastHit raycastTagged(const std::string& tag, Vec2 origin, Vec2 direction, float distance) const;
    // Called whenever a body moves or a shape is built or removed outside a physics step, so that
    // what is kept about where the shapes are is worked out again.
    void shapesChanged() { ++shapesVersion_; }
    Collider* overlapPoint(Vec2 point, unsigned layerMask = kAllLayers) const;
    // Fills `out` (cleared first) with every collider overlapping the circle, in a stable order.
    void overlapCircle(Vec2 center, float radius, std::vector<Collider*>& out,
                       unsigned layerMask = kAllLayers) const;
    // The two colliders pass through each other (or touch again with `ignore` false). The pair
    // stays ignored through every rebuild of either collider: switched off and on, its object
    // switched off and on, its body's kind changed, reshaped.
    void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
    // Layers 0 to 15; all pairs collide until told otherwise. Applies to colliders built afterwards.
    void setLayersCollide(int a, int b, bool collide);
    uint16_t layerMask(int layer) const { return layerMasks_[static_cast<size_t>(layer & 15)]; }

    b2World& world() { return *world_; }
    size_t bodyCount() const;

    // Used by components.
    b2Body* createBody(RigidBody& rb);
    void buildCollider(Collider& collider);
    void releaseCollider(Collider& collider);
    void buildJoint(HingeJoint& joint);
    void buildSpring(SpringJoint& spring);

private:
    class Listener;
    class Filter;
    struct Event;
    // Colliders by id (lower first): a collider's memory may be reused by a later one, its id never.
    using ColliderPair = std::pair<uint64_t, uint64_t>;
    struct TouchingPair {
        Collider* a;
        Collider* b;
        bool sensor;
    };
    // The box of each shape of every collider whose object carries `tag`, as the shapes stood at
    // `version`, with the shape itself (its fixture and child): a removed shape changes the version.
    struct Box {
        Vec2 min, max;
        const b2Fixture* fixture;
        int child;
    };
    struct TaggedBoxes {
        std::string tag;
        uint64_t version = 0;
        std::vector<Box> boxes;
    };
    const TaggedBoxes& taggedBoxes(const std::string& tag) const;
    static void forgetJoint(HingeJoint& joint);
    static void forgetSpring(SpringJoint& spring);
    // The static body that joints with no partner hold on to, made when first needed.
    b2Body* groundBody();
    // The two bodies a joint component ties together now (the ground when it names no partner);
    // false, with a log line for a joint tied to its own body, when it cannot be built yet.
    bool jointBodies(const Component& joint, const RigidBody* connected, const char* kind, b2Body*& own, b2Body*& other);
    static void forgetGrab(GrabJoint& joint);
    // Takes the gaps that destroyed bodies left out of `bodies_`, keeping the order of the rest.
    void closeBodyGaps();
    void syncBodiesFromTransforms();
    static void teleport(b2Body& body, Vec2 p, float angle, bool moved);
    // Gives a kinematic body the velocity that reaches the pose in one step (a teleport when too
    // far). `placed`: its script moved it, or the bridge drove it through the last step.
    static void drive(RigidBody& rb, b2Body& body, Vec2 p, float angle, bool placed);
    static bool hasSolidShape(const b2Body& body);
    void syncTransformsFromBodies();
    void deliverEvents();
    void deliverStays();

    Vec2 gravity_ = kEarthGravity;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<Filter> filter_;
    std::vector<Event> events_;
    std::vector<Event> delivering_;
    std::vector<TouchingPair> touching_;
    // Both sorted by pair and kept in vectors, so contacts that begin and end every step cost no
    // heap allocation once the vectors have grown to the size of play.
    std::vector<std::pair<ColliderPair, int>> touchingFixtures_;  // Box2D contacts touching now, per pair
    std::vector<ColliderPair> touchingPairs_;                     // pairs whose "began" scripts have heard
    std::vector<RigidBody*> bodies_;  // in the order they were made; null where one was destroyed
    bool bodiesHaveGaps_ = false;
    std::vector<Collider*> staticColliders_;
    b2Body* ground_ = nullptr;
    std::array<uint16_t, 16> layerMasks_;
    uint64_t shapesVersion_ = 1;
    mutable std::vector<TaggedBoxes> taggedBoxes_;
};

}  // namespace plat
