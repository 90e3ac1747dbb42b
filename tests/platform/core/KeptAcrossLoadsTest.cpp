// Objects kept across scene loads: moved out of their scene when created, they run every frame
// phase and hear focus and pause, whatever scene runs, until shutdown.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/physics/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Script.h"
#include "platform/core/TypeRegistry.h"
#include "support/SceneHarness.h"

namespace {

class Keeper : public plat::Script {
  public:
    int starts = 0, updates = 0, focusChanges = 0;
    bool kept = false;
    // The call is made in awake, so a root object has already left its scene when the harness
    // hands control to the test. The result is stored because an object with a parent gets false
    // and stays where it is.
    void awake() override { kept = plat::Engine::instance().keepAcrossLoads(*gameObject()); }
    void start() override { ++starts; }
    void update() override { ++updates; }
    void onAppFocus(bool) override { ++focusChanges; }
};

const char* kKeeperScene = R"({"objects": [
    {"name": "Keeper", "components": [{"type": "Keeper"}], "children": [
        {"name": "Sensor", "components": [{"type": "BoxCollider", "isTrigger": true}]}]},
    {"name": "Parent", "children": [{"name": "Child", "components": [{"type": "Keeper"}]}]},
    {"name": "Local"}]})";

// Uses EXPECT_TRUE because the ASSERT macros return without a value and so cannot stand in a
// function that returns the scene.
std::unique_ptr<plat::Scene> loadedScene(const char* json) {
    auto scene = std::make_unique<plat::Scene>("next", 1);
    std::string error;
    EXPECT_TRUE(plat::SceneLoader::loadText(*scene, json, "next.json", error)) << error;
    return scene;
}

}  // namespace

RAGROOM_TYPE(Keeper) {}

TEST(KeptAcrossLoads, ARootObjectWithItsChildrenOutlivesLoadsAndRunsEveryFrameOnce) {
    SceneHarness h(kKeeperScene);
    ASSERT_TRUE(h.loaded()) << h.error();
    plat::Scene* kept = plat::Engine::instance().keptScene();
    ASSERT_NE(kept, nullptr);
    plat::SceneObject* keeper = kept->find("Keeper");
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(keeper->getComponent<Keeper>()->kept, true);
    EXPECT_NE(kept->find("Keeper/Sensor"), nullptr) << "children go along";
    EXPECT_EQ(keeper->scene(), kept);
    EXPECT_EQ(h.scene().find("Keeper"), nullptr);
    EXPECT_FALSE(h.get<Keeper>("Parent/Child")->kept) << "only root objects can be kept";
    EXPECT_TRUE(
        plat::Log::contains("Parent/Child cannot outlive scene loads: only root objects of a scene can"));

    // Three frames here and two after the scene change must add up to exactly 5 updates. A count
    // above that would mean the object ran twice in a frame, a lower one that it missed some.
    h.frames(3);
    plat::Engine::instance().setScene(loadedScene(R"({"objects": [{"name": "Other"}]})"));
    h.frames(2);
    plat::Engine::instance().appFocus(false);
    // The pointer was found before setScene replaced the scene, and it is still good because the
    // object belongs to the kept scene. A start count of 1 shows that the change did not start it
    // again.
    const auto* k = keeper->getComponent<Keeper>();
    EXPECT_EQ(k->starts, 1);
    EXPECT_EQ(k->updates, 5) << "one update per frame, in the old scene and the new one alike";
    EXPECT_EQ(k->focusChanges, 1);
    // Local never asked to be kept, so its absence confirms that the running scene really was
    // replaced.
    EXPECT_EQ(plat::Engine::instance().scene()->find("Local"), nullptr);
}
