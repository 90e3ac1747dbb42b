// Trigger stays reach the scripts that should hear them, and a hook that switches a collider off
// part way through a step's stays is not handed that collider again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/core/Script.h"
#include "platform/core/TypeRegistry.h"
#include "support/SceneHarness.h"

namespace {

class StayRecorder : public plat::Script {
  public:
    static inline std::vector<std::string> stays;
    bool switchOffOnStay = false;
    void onTriggerStay(plat::Collider& other) override {
        stays.push_back(gameObject()->name + " stays in " + other.gameObject()->name);
        if (!switchOffOnStay) return;
        for (plat::Collider* own : gameObject()->getComponents<plat::Collider>()) own->setEnabled(false);
    }
};

}  // namespace

RAGROOM_TYPE(StayRecorder) { t.field("switchOffOnStay", &StayRecorder::switchOffOnStay); }

namespace {

TEST(TriggerStays, ReachTheBodyThatACollidersChildObjectRidesOn) {
    // Neither the wall nor the edge carries a script; only the body the edge belongs to does.
    SceneHarness h(R"({"objects": [
        {"name": "Wall", "components": [{"type": "BoxCollider", "size": [0.5, 4]}]},
        {"name": "Body", "position": [-0.6, 0], "components": [{"type": "RigidBody", "bodyType": "kinematic"},
            {"type": "StayRecorder"}],
         "children": [{"name": "Edge", "position": [0.5, 0],
            "components": [{"type": "BoxCollider", "isTrigger": true, "size": [0.5, 0.2]}]}]}]})");
    ASSERT_TRUE(h.loaded()) << h.error();
    StayRecorder::stays.clear();
    h.frames(10);
    ASSERT_FALSE(StayRecorder::stays.empty());
    EXPECT_EQ(StayRecorder::stays.front(), "Body stays in Wall");
}

TEST(TriggerStays, AColliderSwitchedOffByAStayHookGetsNoMoreStaysThatStep) {
    SceneHarness h(R"({"objects": [
        {"name": "WallA", "position": [-0.3, 0], "components": [{"type": "BoxCollider", "size": [0.5, 4]}]},
        {"name": "WallB", "position": [0.3, 0], "components": [{"type": "BoxCollider", "size": [0.5, 4]}]},
        {"name": "Blade", "components": [{"type": "RigidBody", "bodyType": "kinematic"},
            {"type": "BoxCollider", "isTrigger": true, "size": [1, 0.2]}, {"type": "StayRecorder", "switchOffOnStay": true}]}]})");
    ASSERT_TRUE(h.loaded()) << h.error();
    StayRecorder::stays.clear();
    h.frames(10);
    EXPECT_EQ(StayRecorder::stays.size(), 1u) << "the blade touched both walls in one step";
}

}  // namespace

namespace {

class CollisionStayBase : public plat::Script {
  public:
    void onCollisionStay(const plat::Collision&) override {}
};
class InheritsCollisionStay : public CollisionStayBase {};
class NoStays : public plat::Script {
  public:
    void onTriggerEnter(plat::Collider&) override {}
};
class Steps : public plat::Script {
  public:
    void fixedUpdate() override {}
};
class StepsAndFrames : public Steps {
  public:
    void update() override {}
};

TEST(TriggerStays, AScriptListensForTheHooksItsClassOrABaseOverrides) {
    using plat::Script;
    EXPECT_EQ(Script::stayHooksOf<NoStays>(), 0);
    EXPECT_EQ(Script::stayHooksOf<StayRecorder>(), Script::kTriggerStay);
    EXPECT_EQ(Script::stayHooksOf<InheritsCollisionStay>(), Script::kCollisionStay);
    EXPECT_EQ(Script::frameHooksOf<NoStays>(), 0);
    EXPECT_EQ(Script::frameHooksOf<Steps>(), Script::kFixedUpdate);
    EXPECT_EQ(Script::frameHooksOf<StepsAndFrames>(), Script::kFixedUpdate | Script::kUpdate);
}

TEST(TriggerStays, AListenerThatJoinsLaterHearsTheNextStays) {
    // The blade's pairs are first passed over, as no script with a stay hook is on its object or on
    // the body it rides on; once a listener is attached by a hook to either, the next step's stays
    // reach it.
    struct Case {
        const char* joins;
        const char* heard;
    };
    for (const Case& c : {Case{"Holder/Blade", "Blade stays in Wall"}, Case{"Holder", "Holder stays in Wall"}}) {
        SCOPED_TRACE(c.joins);
        SceneHarness h(R"({"objects": [
            {"name": "Wall", "components": [{"type": "BoxCollider", "size": [0.5, 4]}]},
            {"name": "Holder", "components": [{"type": "RigidBody", "bodyType": "kinematic"}, {"type": "NoStays"}],
             "children": [{"name": "Blade",
                "components": [{"type": "BoxCollider", "isTrigger": true, "size": [1, 0.2]}, {"type": "NoStays"}]}]}]})");
        ASSERT_TRUE(h.loaded()) << h.error();
        StayRecorder::stays.clear();
        h.frames(5);
        ASSERT_TRUE(StayRecorder::stays.empty());
        auto* recorder = h.object(c.joins)->add<StayRecorder>();
        recorder->listenForStays(plat::Script::stayHooksOf<StayRecorder>());
        h.scene().wake(*recorder);
        h.frames(5);
        ASSERT_FALSE(StayRecorder::stays.empty());
        EXPECT_EQ(StayRecorder::stays.front(), c.heard);
    }
}

}  // namespace

RAGROOM_TYPE(NoStays) {}
