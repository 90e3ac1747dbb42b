/*
 * Rebuilds a Box2D world inside a fresh one and steps the copy on its own. copyFrom makes the
 * bodies with their fixtures first and the joints second, because a joint needs both of its bodies
 * to exist; a map from source body to copy links the two passes. Contacts and solver impulses are
 * not carried over, so the copy's first step has to find its contacts anew.
 */
#include "BareWorld.h"

#include <unordered_map>
#include <vector>

namespace bench {
namespace {

constexpr float kStepSeconds = 0.02f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2BodyDef bodyDefOf(const b2Body& b) {
    b2BodyDef def;
    def.type = b.GetType();
    def.position = b.GetPosition();
    def.angle = b.GetAngle();
    def.linearVelocity = b.GetLinearVelocity();
    def.angularVelocity = b.GetAngularVelocity();
    def.linearDamping = b.GetLinearDamping();
    def.angularDamping = b.GetAngularDamping();
    def.allowSleep = b.IsSleepingAllowed();
    def.awake = b.IsAwake();
    def.fixedRotation = b.IsFixedRotation();
    def.bullet = b.IsBullet();
    def.enabled = b.IsEnabled();
    def.gravityScale = b.GetGravityScale();
    return def;
}

// Box2D puts a new body, fixture or joint at the head of its list; building the copy from the tail
// keeps every list of the copy in the source's order, so both steps walk their worlds alike.
template <typename T>
std::vector<T*> tailFirst(T* head) {
    std::vector<T*> items;
    for (T* item = head; item; item = item->GetNext()) items.push_back(item);
    // A list reading C, B, A comes out as A, B, C; created in that order, each at the head, the
    // copy reads C, B, A again.
    return {items.rbegin(), items.rend()};
}

void copyFixtures(b2Body& from, b2Body& to) {
    for (const b2Fixture* f : tailFirst(from.GetFixtureList())) {
        b2FixtureDef def;
        // Borrowed from the source only until CreateFixture, which clones the shape.
        def.shape = f->GetShape();
        def.friction = f->GetFriction();
        def.restitution = f->GetRestitution();
        def.restitutionThreshold = f->GetRestitutionThreshold();
        def.density = f->GetDensity();
        def.isSensor = f->IsSensor();
        def.filter = f->GetFilterData();
        to.CreateFixture(&def);
    }
    // The engine sets masses of its own (its kinematic bodies are very heavy dynamic ones).
    b2MassData mass;
    // Has to follow the loop: adding a fixture with density recomputes the mass and would
    // overwrite this one. Box2D ignores SetMassData on bodies that are not dynamic.
    from.GetMassData(&mass);
    to.SetMassData(&mass);
}

}  // namespace

bool BareWorld::copyFrom(b2World& source, std::string& error) {
    world_ = std::make_unique<b2World>(source.GetGravity());
    std::unordered_map<const b2Body*, b2Body*> copies;
    for (b2Body* b : tailFirst(source.GetBodyList())) {
        const b2BodyDef def = bodyDefOf(*b);
        b2Body* copy = world_->CreateBody(&def);
        copyFixtures(*b, *copy);
        copies[b] = copy;
    }
    for (b2Joint* j : tailFirst(source.GetJointList())) {
        // Failing here leaves world_ with the bodies and the joints made so far, so after false
        // the copy is incomplete.
        if (j->GetType() != e_revoluteJoint) {
            error = "the world holds a joint of type " + std::to_string(j->GetType()) +
                    "; only hinges are copied";
            return false;
        }
        auto* hinge = static_cast<b2RevoluteJoint*>(j);
        b2RevoluteJointDef def;
        // The joint must point at bodies of the new world, not the source's; the lookup succeeds
        // because the first pass copied the whole body list.
        def.bodyA = copies.at(hinge->GetBodyA());
        def.bodyB = copies.at(hinge->GetBodyB());
        def.localAnchorA = hinge->GetLocalAnchorA();
        def.localAnchorB = hinge->GetLocalAnchorB();
        def.referenceAngle = hinge->GetReferenceAngle();
        def.collideConnected = hinge->GetCollideConnected();
        def.enableLimit = hinge->IsLimitEnabled();
        def.lowerAngle = hinge->GetLowerLimit();
        def.upperAngle = hinge->GetUpperLimit();
        def.enableMotor = hinge->IsMotorEnabled();
        def.motorSpeed = hinge->GetMotorSpeed();
        def.maxMotorTorque = hinge->GetMaxMotorTorque();
        world_->CreateJoint(&def);
    }
    return true;
}

// Needs an earlier copyFrom, as world_ is null until then.
void BareWorld::step() { world_->Step(kStepSeconds, kVelocityIterations, kPositionIterations); }

}  // namespace bench
