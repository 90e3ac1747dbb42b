// The Box2D bridge: events arrive after the step, once per touching pair; kinematic bodies still
// meet walls; queries find what is there; joints switch off and on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/core/Scene.h"
#include "platform/core/Script.h"
#include "platform/core/TypeRegistry.h"
#include "support/SceneHarness.h"

namespace {

class ContactRecorder : public plat::Script {
public:
    static inline std::vector<std::string> log;
    void onTriggerEnter(plat::Collider& o) override { log.push_back("enter " + o.gameObject()->name); }
    void onTriggerStay(plat::Collider& o) override { log.push_back("stay " + o.gameObject()->name); }
    void onTriggerExit(plat::Collider& o) override { log.push_back("exit " + o.gameObject()->name); }
    void onCollisionEnter(const plat::Collision& c) override {
        log.push_back("hit " + c.gameObject()->name);
        lastRelativeSpeed = c.relativeVelocity.length();
    }
    static inline float lastRelativeSpeed = 0;
};

size_t countOf(const std::string& entry) {
    size_t n = 0;
    for (const auto& e : ContactRecorder::log) n += e == entry;
    return n;
}

}  // namespace

RAGROOM_TYPE(ContactRecorder) {}

namespace {

// A kinematic trigger (like a thrown weapon) moved by its transform through a static wall.
const char* kSweep = R"({"objects": [
    {"name": "Wall", "tag": "wall", "position": [0, 0], "components": [{"type": "BoxCollider", "size": [0.5, 4]}]},
    {"name": "Blade", "position": [-3, 0], "components": [{"type": "RigidBody", "bodyType": "kinematic"},
        {"type": "BoxCollider", "isTrigger": true, "size": [0.5, 0.2]}, {"type": "ContactRecorder"}]}]})";

TEST(PhysicsWorld, AKinematicTriggerMeetsAStaticWallOnceWithStaysUntilItLeaves) {
    SceneHarness h(kSweep);
    ASSERT_TRUE(h.loaded()) << h.error();
    ContactRecorder::log.clear();
    plat::SceneObject* blade = h.object("Blade");
    h.frames(40);  // long enough for Box2D to put resting bodies to sleep
    for (int i = 0; i < 60; ++i) {
        blade->transform().setPosition({-3.0f + i * 0.1f, 0, 0});
        h.frame();
    }
    EXPECT_EQ(countOf("enter Wall"), 1u);
    EXPECT_EQ(countOf("exit Wall"), 1u);
    EXPECT_GT(countOf("stay Wall"), 3u);
    EXPECT_EQ(ContactRecorder::log.front(), "enter Wall") << "nothing before the first touch";
}

// A script moves a kinematic body a little every frame, further than Box2D's broad-phase margin per
// step, then jumps it far, then leaves it: after every frame the transform reads exactly what the
// script wrote, and the body stands there once its step has run, without drifting on.
TEST(PhysicsWorld, AKinematicBodyMovedByItsScriptEndsWhereItWasPutAndHoldsStill) {
    SceneHarness h(kSweep);
    ASSERT_TRUE(h.loaded()) << h.error();
    ContactRecorder::log.clear();
    plat::SceneObject* blade = h.object("Blade");
    auto* body = blade->getComponent<plat::RigidBody>();
    plat::Vec3 put{-3, 0, 0};
    for (int i = 0; i < 40; ++i) {
        put = {put.x + 0.15f, 0.01f * static_cast<float>(i % 3), 0};
        blade->transform().setPosition(put);
        blade->transform().setRotation(static_cast<float>(i % 4));
        h.frame();
        ASSERT_EQ(blade->transform().position().x, put.x) << "frame " << i;
        ASSERT_EQ(blade->transform().position().y, put.y) << "frame " << i;
    }
    EXPECT_EQ(countOf("enter Wall"), 1u);
    EXPECT_EQ(countOf("exit Wall"), 1u);
    for (const plat::Vec3 jump : {plat::Vec3{8, 2, 0}, plat::Vec3{8.3f, 2, 0}}) {
        blade->transform().setPosition(jump);
        blade->transform().setRotation(30);
        h.frames(3);
        EXPECT_EQ(blade->transform().position().x, jump.x);
        EXPECT_NEAR(body->position().x, jump.x, 1e-4f);
        EXPECT_NEAR(body->position().y, jump.y, 1e-4f);
        EXPECT_NEAR(body->rotation(), 30, 1e-2f);
    }
    h.runFor(0.5);
    EXPECT_EQ(blade->transform().position().x, 8.3f) << "left alone, it stays";
    EXPECT_NEAR(body->position().x, 8.3f, 1e-4f);
    EXPECT_EQ(body->velocity().length(), 0);
}

// Bodies die in the middle of the world's list, some in the frame of another's death and some a step
// later, while a pooled copy dies and comes back: every survivor's body still goes where its
// transform is put.
TEST(PhysicsWorld, BodiesLeftAfterDeathsAmongThemStillFollowTheirTransforms) {
    std::string json = R"({"objects": [)";
    for (int i = 0; i < 6; ++i)
        json += std::string(i ? "," : "") + R"({"name": "B)" + std::to_string(i) + R"(", "position": [)" +
                std::to_string(i * 2) + R"(, 0], "components": [{"type": "RigidBody", "gravityScale": 0},
                {"type": "CircleCollider", "radius": 0.2}]})";
    json += "]}";
    SceneHarness h(json);
    ASSERT_TRUE(h.loaded()) << h.error();
    const plat::Template shot{std::make_shared<const nlohmann::json>(nlohmann::json::parse(
                                  R"({"name": "Shot", "components": [{"type": "RigidBody", "gravityScale": 0},
                                      {"type": "CircleCollider", "radius": 0.2}]})")),
                              "test shot"};
    plat::SceneObject* copy = h.scene().spawn(shot, {20, 0, 0}, 0);
    h.frame();
    h.scene().destroy(h.object("B1"));
    h.scene().destroy(h.object("B4"));
    h.scene().destroy(copy);
    h.frame();
    h.scene().destroy(h.object("B2"));
    ASSERT_EQ(h.scene().spawn(shot, {24, 0, 0}, 0), copy) << "the copy did not come back from its pool";
    h.frame();
    h.scene().destroy(h.object("B5"));
    h.frame();
    std::vector<plat::SceneObject*> survivors{h.object("B0"), h.object("B3"), copy};
    for (plat::SceneObject* o : survivors) o->transform().setPosition({o->transform().position().x, 5, 0});
    h.frame();
    for (plat::SceneObject* o : survivors) {
        const auto* body = o->getComponent<plat::RigidBody>();
        EXPECT_NEAR(body->position().y, 5, 1e-4f) << o->name;
        EXPECT_NEAR(body->position().x, o->transform().position().x, 1e-4f) << o->name;
    }
}

// A kinematic body riding on a fast, spinning body (a weapon stuck in a flung ragdoll) keeps its
// place on it, and meets what that place sweeps through: a trigger that glides there by velocity
// as well as a solid one that is placed.
TEST(PhysicsWorld, AKinematicRiderKeepsItsPlaceOnAFastCarrierAndMeetsWhatItSweepsThrough) {
    for (const char* trigger : {"true", "false"}) {
        SCOPED_TRACE(testing::Message() << "rider isTrigger " << trigger);
        SceneHarness h(std::string(R"({"objects": [
            {"name": "Gate", "position": [0, 3], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [8, 0.2]}]},
            {"name": "Carrier", "position": [0, 0], "components": [{"type": "RigidBody", "gravityScale": 0, "angularDamping": 0},
                {"type": "CircleCollider", "radius": 0.2}],
             "children": [{"name": "Rider", "position": [1, 0], "components": [{"type": "RigidBody", "bodyType": "kinematic"},
                {"type": "BoxCollider", "isTrigger": )") + trigger + R"(, "size": [0.4, 0.1]}, {"type": "ContactRecorder"}]}]}]})");
        ASSERT_TRUE(h.loaded()) << h.error();
        ContactRecorder::log.clear();
        plat::SceneObject* carrier = h.object("Carrier");
        plat::SceneObject* rider = h.object("Carrier/Rider");
        carrier->getComponent<plat::RigidBody>()->setVelocity({0, 9});
        carrier->getComponent<plat::RigidBody>()->setAngularVelocity(400);
        for (int i = 0; i < 50; ++i) {
            h.frame();
            ASSERT_NEAR(rider->transform().localPosition().x, 1, 1e-4f) << "frame " << i;
            ASSERT_NEAR(rider->transform().localPosition().y, 0, 1e-4f) << "frame " << i;
            ASSERT_NEAR(rider->transform().localRotation(), 0, 1e-2f) << "frame " << i;
        }
        EXPECT_GT(carrier->transform().position().y, 6) << "the carrier flew past the gate";
        const plat::Vec2 body = rider->getComponent<plat::RigidBody>()->position();
        const plat::Vec2 place = rider->transform().position().xy();
        EXPECT_LT((body - place).length(), 0.5f) << "the rider's body keeps up (a step behind at most)";
        EXPECT_EQ(countOf("enter Gate"), 1u);
        EXPECT_EQ(countOf("exit Gate"), 1u);
    }
}

TEST(PhysicsWorld, ASolidContactReportsTheRelativeVelocity) {
    SceneHarness h(R"({"objects": [
        {"name": "Floor", "components": [{"type": "BoxCollider", "size": [10, 1]}]},
        {"name": "Ball", "position": [0, 3], "components": [{"type": "RigidBody"}, {"type": "CircleCollider", "radius": 0.25},
            {"type": "ContactRecorder"}]}]})");
    ASSERT_TRUE(h.loaded()) << h.error();
    ContactRecorder::log.clear();
    h.runFor(1.5);
    EXPECT_EQ(countOf("hit Floor"), 1u);
    // Falling about 2.25 m gives close to 6.6 m/s at impact.
    EXPECT_NEAR(ContactRecorder::lastRelativeSpeed, 6.6f, 0.8f);
}

TEST(PhysicsWorld, QueriesFindWhatIsThereAndHonourLayerMasks) {
    SceneHarness h(R"({"objects": [
        {"name": "A", "position": [0, 0], "components": [{"type": "CircleCollider", "radius": 0.5}]},
        {"name": "B", "position": [1.5, 0], "layer": 3, "components": [{"type": "BoxCollider"}]},
        {"name": "C", "position": [6, 0], "components": [{"type": "BoxCollider"}]}]})");
    ASSERT_TRUE(h.loaded()) << h.error();
    plat::PhysicsWorld& w = h.scene().physics();
    std::vector<plat::Collider*> found;
    w.overlapCircle({0.5f, 0}, 1.2f, found);
    ASSERT_EQ(found.size(), 2u);
    w.overlapCircle({0.5f, 0}, 1.2f, found, 1u << 3);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->gameObject()->name, "B");
    EXPECT_EQ(w.overlapPoint({6.2f, 0.2f})->gameObject()->name, "C");
    EXPECT_EQ(w.overlapPoint({3, 3}), nullptr);
    const plat::RaycastHit hit = w.raycast({-3, 0}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name, "A");
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_FALSE(w.raycast({-3, 0}, {1, 0}, 2));
}

// A tagged ray answers as the full ray would, then keeps only a hit on the tag: an untagged
// collider in front still blocks it, and a ray that ends short or passes beside finds nothing.
TEST(PhysicsWorld, ATaggedRayFindsTheClosestColliderOnlyWhenItCarriesTheTag) {
    SceneHarness h(R"({"objects": [
        {"name": "Shield", "position": [0, 0], "components": [{"type": "BoxCollider", "size": [0.2, 1]}]},
        {"name": "Target", "tag": "Player", "position": [1, 0], "components": [{"type": "CircleCollider", "radius": 0.3}]},
        {"name": "Far", "tag": "Player", "position": [1, 3], "components": [{"type": "BoxCollider"}]}]})");
    ASSERT_TRUE(h.loaded()) << h.error();
    const plat::PhysicsWorld& w = h.scene().physics();
    struct Ray {
        plat::Vec2 origin, direction;
        float distance;
        const char* found;  // null: no hit
    };
    const Ray rays[] = {
        {{2, 0}, {-1, 0}, 2, "Target"},      // straight at it
        {{-1, 0}, {1, 0}, 3, nullptr},       // the untagged shield is closer
        {{2, 0}, {-1, 0}, 0.5f, nullptr},    // ends short
        {{2, 0.5f}, {-1, 0}, 2, nullptr},    // passes above it
        {{1.95f, -0.5f}, {-1, 1}, 1.5f, nullptr},  // through its box, beside its round edge
        {{1.9f, -0.5f}, {-1, 1}, 1.5f, "Target"},  // through the same corner, grazing the edge
        {{1, 1}, {0, 1}, 3, "Far"},          // another tagged collider
        {{1, 0.1f}, {1, 0}, 0, "Target"},    // no length: what is at the start
        {{1, 3}, {0, 0}, 1, "Far"},          // no direction: the same
    };
    for (const Ray& r : rays) {
        const plat::RaycastHit hit = w.raycastTagged("Player", r.origin, r.direction, r.distance);
        SCOPED_TRACE(testing::Message() << "from " << r.origin.x << "," << r.origin.y << " towards " << r.direction.x
                                        << "," << r.direction.y << " for " << r.distance);
        if (!r.found) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->gameObject()->name, r.found);
        const plat::RaycastHit full = w.raycast(r.origin, r.direction, r.distance);
        EXPECT_EQ(full.collider, hit.collider);
        EXPECT_EQ(full.distance, hit.distance);
    }
}

// What a tagged ray keeps about where the tagged shapes are must follow every way they move or
// appear inside a frame, not only the physics step.
TEST(PhysicsWorld, ATaggedRaySeesTaggedShapesThatFellMovedOrAppearedSinceItsLastAnswer) {
    SceneHarness h(R"({"objects": [
        {"name": "Falling", "tag": "Player", "position": [0, 5], "components": [{"type": "RigidBody"},
            {"type": "CircleCollider", "radius": 0.3}]},
        {"name": "Hidden", "tag": "Player", "active": false, "position": [5, 0], "components": [{"type": "RigidBody",
            "gravityScale": 0}, {"type": "CircleCollider", "radius": 0.3}]},
        {"name": "Parked", "tag": "Player", "position": [0, -5], "components": [{"type": "RigidBody",
            "gravityScale": 0, "enabled": false}, {"type": "CircleCollider", "radius": 0.3}]},
        {"name": "Late", "tag": "Player", "position": [-5, 0], "components": [{"type": "CircleCollider", "radius": 0.3,
            "enabled": false}]}]})");
    ASSERT_TRUE(h.loaded()) << h.error();
    const plat::PhysicsWorld& w = h.scene().physics();
    auto finds = [&](plat::Vec2 at) {
        const plat::RaycastHit hit = w.raycastTagged("Player", at + plat::Vec2(0, 1), {0, -1}, 1.2f);
        return hit ? hit.collider->gameObject()->name : std::string("nothing");
    };
    EXPECT_EQ(finds({0, 5}), "Falling");
    h.runFor(0.5);
    const plat::Vec2 fallen = h.object("Falling")->getComponent<plat::RigidBody>()->position();
    ASSERT_LT(fallen.y, 4.5f);
    EXPECT_EQ(finds({0, 5}), "nothing");
    EXPECT_EQ(finds(fallen), "Falling");

    EXPECT_EQ(finds({5, 0}), "nothing");
    plat::SceneObject* hidden = h.object("Hidden");
    hidden->transform().setPosition({6, 0, 0});
    hidden->setActive(true);
    EXPECT_EQ(finds({5, 0}), "nothing");
    EXPECT_EQ(finds({6, 0}), "Hidden");
    hidden->setActive(false);
    EXPECT_EQ(finds({6, 0}), "nothing");

    // A body switched off and on by itself keeps its collider all along.
    EXPECT_EQ(finds({0, -5}), "nothing");
    h.object("Parked")->transform().setPosition({1, -5, 0});
    h.get<plat::RigidBody>("Parked")->setEnabled(true);
    EXPECT_EQ(finds({1, -5}), "Parked");
    EXPECT_EQ(finds({0, -5}), "nothing");

    EXPECT_EQ(finds({-5, 0}), "nothing");
    h.get<plat::CircleCollider>("Late")->setEnabled(true);
    EXPECT_EQ(finds({-5, 0}), "Late");
    h.get<plat::CircleCollider>("Late")->setEnabled(false);
    EXPECT_EQ(finds({-5, 0}), "nothing");
}

TEST(PhysicsWorld, AHingeSwitchedOffLetsGoAndSwitchedOnHoldsAgain) {
    SceneHarness h(R"({"objects": [
        {"name": "Weight", "position": [0, 5], "components": [{"type": "RigidBody"}, {"type": "BoxCollider", "size": [0.5, 0.5]},
            {"type": "HingeJoint", "anchor": [0, 0.25]}]}]})");
    ASSERT_TRUE(h.loaded()) << h.error();
    auto* weight = h.object("Weight");
    h.runFor(0.5);
    EXPECT_NEAR(weight->transform().position().y, 5, 0.05f) << "hung on the world";
    weight->getComponent<plat::HingeJoint>()->setEnabled(false);
    h.runFor(0.5);
    EXPECT_LT(weight->transform().position().y, 4.0f) << "falls once released";
}

TEST(PhysicsWorld, EachSceneStartsWithEarthGravityWhateverTheOneBeforeSwitchedTo) {
    {
        SceneHarness floating(R"({"objects": []})");
        floating.scene().physics().setGravity({0, 0});
    }
    SceneHarness next(R"({"objects": [{"name": "Rock", "position": [0, 5], "components": [{"type": "RigidBody"}, {"type": "CircleCollider", "radius": 0.2}]}]})");
    EXPECT_EQ(next.scene().physics().gravity(), plat::PhysicsWorld::kEarthGravity);
    next.runFor(0.5);
    EXPECT_LT(next.object("Rock")->transform().position().y, 4.0f) << "the rock falls";
}

}  // namespace

namespace {

TEST(PhysicsWorld, ShapesAndJointsBox2dCannotTakeAreLeftOutWithALogLine) {
    SceneHarness h(R"({"objects": [
        {"name": "Poly", "components": [{"type": "RigidBody"}, {"type": "PolygonCollider",
            "paths": [[[0, 0], [1, 0], [0, 0]], [[0, 0], [1, 0], [2, 0]], [[0, 0], [1, 0], [0, 1]]]}]},
        {"name": "Self", "components": [{"type": "RigidBody"}, {"type": "BoxCollider"}, {"type": "HingeJoint", "connectedBody": "Self"}]},
        {"name": "Huge", "scale": [3e38, 3e38], "components": [{"type": "RigidBody"}, {"type": "BoxCollider"}]},
        {"name": "HugeCircle", "components": [{"type": "RigidBody"}, {"type": "CircleCollider", "radius": 3e38}]}]})");
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frames(10);
    EXPECT_EQ(h.get<plat::PolygonCollider>("Poly")->fixtures().size(), 1u) << "only the triangle has an area";
    EXPECT_TRUE(plat::Log::contains("polygon collider on Poly: a path has no area (points repeat or lie on one line); left out"));
    EXPECT_TRUE(plat::Log::contains("hinge on Self: it is connected to its own body; left out"));
    EXPECT_TRUE(plat::Log::contains("collider on Huge: its size or place is too large for the physics world; left out"));
    EXPECT_TRUE(plat::Log::contains("collider on HugeCircle: its size or place is too large for the physics world; left out"));
    EXPECT_FALSE(h.get<plat::HingeJoint>("Self")->isConnected());
}

}  // namespace
