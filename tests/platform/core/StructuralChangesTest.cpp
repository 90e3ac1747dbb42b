// Hooks change the world while the engine walks it: tweens started from a completion, objects made
// or components added in a destroy hook, a child that moves away while its parent switches off,
// objects of the kept scene destroyed through the running one, a parent picked from below.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Script.h"
#include "platform/core/TweenManager.h"
#include "platform/core/TypeRegistry.h"
#include "support/SceneHarness.h"
#include "support/TempDir.h"

namespace {

// Leaves a child behind in its destroy hook, and hangs more scripts on its own object.
class Heir : public plat::Script {
  public:
    // The new child hangs on an object that is already being destroyed, and must go with it.
    // Sixteen more scripts are enough to make the component list outgrow its room while the hooks
    // are being called, which would break a walk that holds on to places in the list.
    void onDestroy() override {
        plat::SceneObject* late = scene()->createObject("Late", gameObject());
        // Lets the test look for the child by tag, wherever in the scene it might have ended up.
        late->tag = "late";
        for (int i = 0; i < 16; ++i) gameObject()->add<plat::Script>();
    }
};

// Counts its enable and disable hooks by object name; the one named "Runaway" leaves its parent
// as soon as it is switched off.
class Switchboard : public plat::Script {
  public:
    // Static, so the counts also include the enables from loading; the test clears them before the
    // part it measures.
    static inline std::map<std::string, int> disables, enables;
    void onEnable() override { ++enables[gameObject()->name]; }
    void onDisable() override {
        ++disables[gameObject()->name];
        // As a root it no longer hangs under the switched-off parent, so it becomes active again
        // and its enable hook runs.
        if (gameObject()->name == "Runaway") transform().setParent(nullptr);
    }
};

class Survivor : public plat::Script {
  public:
    // Moves the object to the engine's kept scene as soon as it wakes, so after a load it is found
    // there and not in the running scene.
    void awake() override { plat::Engine::instance().keepAcrossLoads(*gameObject()); }
};

class AttachCounter : public plat::Component {
  public:
    static inline int attaches = 0;
    // Runs for each component built, so a scene built twice would count twice.
    void onAttach() override { ++attaches; }
};

}  // namespace

// These types have no fields; they are registered so that scene text can name them.
RAGROOM_TYPE(Heir) {}
RAGROOM_TYPE(Switchboard) {}
RAGROOM_TYPE(Survivor) {}
RAGROOM_TYPE(AttachCounter) {}

TEST(StructuralChanges, ACompletionThatStartsManyTweensLeavesThemAllRunning) {
    plat::TweenManager tweens;
    int laterCompletions = 0;
    auto startMany = [&] {
        // So many new tweens make the manager's list grow while it is still busy with the
        // completion that starts them.
        for (int i = 0; i < 64; ++i)
            tweens.tween(nullptr, 0, 1, 0.5f, 0, plat::Ease::Linear, {}, [&] { ++laterCompletions; });
    };
    // Lasts 10 seconds, so it can end here only through finish.
    plat::TweenHandle first = tweens.tween(nullptr, 0, 1, 10, 0, plat::Ease::Linear, {}, startMany);
    tweens.finish(first);
    // The finished tween is gone and its 64 successors are all there: 65 would mean it stayed,
    // fewer that some were lost.
    EXPECT_EQ(tweens.count(), 64u);
    // One step of 0.5 is the whole length of the new tweens, so each completes in this update.
    tweens.update(0.5f, 0.5f);
    EXPECT_EQ(laterCompletions, 64);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST(StructuralChanges, WhatADestroyHookMakesUnderItsObjectGoesWithIt) {
    // The collider gives the object another component besides the Heir, whose hook adds to that
    // same list.
    SceneHarness h(R"({"objects": [{"name": "Old", "components": [{"type": "Heir"}, {"type": "BoxCollider"}],
        "children": [{"name": "Kid"}]}, {"name": "Bystander"}]})");
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frame();
    h.scene().destroy(h.object("Old"));
    h.frame();
    EXPECT_EQ(h.scene().findWithTag("late"), nullptr);
    // Old, Kid and the Late child made in the hook must all be gone.
    EXPECT_EQ(h.scene().objectCount(), 1u) << "only the bystander is left";
    h.frame();
    EXPECT_NE(h.scene().find("Bystander"), nullptr);
}

TEST(StructuralChanges, AChildLeavingInItsDisableHookLeavesItsSiblingsSwitchedOffOnce) {
    SceneHarness h(R"({"objects": [{"name": "Parent", "children": [
        {"name": "Runaway", "components": [{"type": "Switchboard"}]},
        {"name": "Middle", "components": [{"type": "Switchboard"}]},
        {"name": "Last", "components": [{"type": "Switchboard"}]}]}]})");
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frame();
    // Loading has already switched each child on once.
    Switchboard::disables.clear();
    Switchboard::enables.clear();
    // Runaway leaves the list of children while it is being walked. A walk by index would be
    // caught out: after Runaway at 0 leaves, Middle moves to 0 and Last to 1, so the step to 1
    // would skip Middle.
    h.object("Parent")->setActive(false);
    EXPECT_EQ(Switchboard::disables,
              (std::map<std::string, int>{{"Last", 1}, {"Middle", 1}, {"Runaway", 1}}));
    EXPECT_EQ(Switchboard::enables, (std::map<std::string, int>{{"Runaway", 1}})) << "a root again, it is on";
    EXPECT_FALSE(h.object("Parent/Middle")->activeInHierarchy());
    EXPECT_FALSE(h.object("Parent/Last")->activeInHierarchy());
    // Looked up without "Parent/", since it is now a root.
    EXPECT_TRUE(h.object("Runaway")->activeInHierarchy());
}

TEST(StructuralChanges, AKeptObjectDestroyedThroughTheRunningSceneEndsInItsOwnScene) {
    SceneHarness h(R"({"objects": [{"name": "Keeper", "components": [{"type": "Survivor"}],
        "children": [{"name": "Part"}]}, {"name": "Local"}]})");
    ASSERT_TRUE(h.loaded()) << h.error();
    plat::Scene* kept = plat::Engine::instance().keptScene();
    ASSERT_NE(kept, nullptr);
    plat::SceneObject* keeper = kept->find("Keeper");
    ASSERT_NE(keeper, nullptr);
    // The call goes to the running scene, but the object is listed in the kept one, and that list
    // must lose it.
    h.scene().destroy(keeper);
    h.frame();
    EXPECT_EQ(kept->find("Keeper"), nullptr);
    // Zero means that the child Part went along with Keeper.
    EXPECT_EQ(kept->objectCount(), 0u);
    EXPECT_EQ(h.scene().objectCount(), 1u);
    kept->unloadAll();  // returns: the kept scene no longer lists an object it cannot end
}

TEST(StructuralChanges, AParentFromBelowOrFromAnotherSceneIsRefusedWithALogLine) {
    SceneHarness h(R"({"objects": [{"name": "Root", "children": [{"name": "Child",
        "children": [{"name": "Grandchild"}]}]}, {"name": "Keeper", "components": [{"type": "Survivor"}]}]})");
    ASSERT_TRUE(h.loaded()) << h.error();
    // Keeper has moved to the kept scene by now, so it is looked up there.
    plat::SceneObject* keeper = plat::Engine::instance().keptScene()->find("Keeper");
    ASSERT_NE(keeper, nullptr);
    const struct {
        const char* parent;
        plat::SceneObject* object;
        const char* logLine;
    } cases[] = {
        {"Root/Child/Grandchild", h.object("Root"),
         "Root cannot move under Root/Child/Grandchild: that object is below it; it keeps its parent"},
        {"Root/Child", h.object("Root"),
         "Root cannot move under Root/Child: that object is below it; it keeps its parent"},
        {"Keeper", h.object("Root/Child"),
         "Root/Child cannot move under Keeper: that object belongs to another scene; it keeps its parent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logLine);
        // The other parents are found by path in the running scene; Keeper needs the pointer taken
        // above.
        plat::SceneObject* newParent = std::string(c.parent) == "Keeper" ? keeper : h.object(c.parent);
        plat::SceneObject* oldParent = c.object->transform().parent();
        c.object->transform().setParent(newParent);
        EXPECT_EQ(c.object->transform().parent(), oldParent);
        // Each case expects a line of its own, so a line logged for one case cannot satisfy
        // another.
        EXPECT_TRUE(plat::Log::contains(c.logLine));
    }
    // Only Root: the refused moves made no new roots, and Keeper left when it woke.
    EXPECT_EQ(h.scene().roots().size(), 1u);
    h.frame();
    EXPECT_EQ(h.object("Root/Child/Grandchild")->path(), "Root/Child/Grandchild");
}

TEST(StructuralChanges, ASceneLoadBuildsTheSceneOnce) {
    TempDir assets;
    std::filesystem::create_directories(assets.path() / "scenes");
    // Lists one scene, which makes only.json the scene with index 0.
    std::ofstream(assets.file("scenes/build.json")) << R"({"scenes": ["only.json"]})";
    std::ofstream(assets.file("scenes/only.json"))
        << R"({"objects": [{"name": "A", "components": [{"type": "AttachCounter"}]}]})";
    const std::string oldAssets = plat::SceneLoader::assetsDir();
    // Switched before init, so that the engine starts on this folder's scene list.
    plat::SceneLoader::setAssetsDir(assets.path().string());
    plat::Engine& engine = plat::Engine::instance();
    std::string error;
    ASSERT_TRUE(engine.init(error)) << error;
    // Set to zero right before the load, so that only this load is counted.
    AttachCounter::attaches = 0;
    EXPECT_TRUE(engine.loadSceneNow(0, error)) << error;
    EXPECT_EQ(AttachCounter::attaches, 1);
    // The engine is shared by the whole test program. It is shut down, given back its old assets
    // folder and started again, in that order, so that the tests after this one find it as it was
    // set up before.
    engine.shutdown();
    plat::SceneLoader::setAssetsDir(oldAssets);
    ASSERT_TRUE(engine.init(error)) << error;
}
