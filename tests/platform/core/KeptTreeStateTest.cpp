// Each object keeps whether it is active in the hierarchy and its world pose instead of walking its
// parents for them. What is kept must read as the walk would at every moment a script can look:
// after a switch, a move or a new parent, inside the hooks those fire (which may switch or move
// more), through destroys, and on a pooled copy taken out again. The scene tree check compares the
// kept values with the walk; here it runs inside every hook as well as at the end of each case.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/SceneTreeCheck.h"
#include "platform/core/Script.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "support/SceneHarness.h"

namespace {

// Hears every switch and destroy; runs the test's reaction, then checks the tree as it stands.
class TreeWitness : public plat::Script {
  public:
    static inline std::function<void(TreeWitness&, const std::string& hook)> react;
    static inline std::vector<std::string> midHookFaults;
    void onEnable() override { hear("enable"); }
    void onDisable() override { hear("disable"); }
    void onDestroy() override { hear("destroy"); }

  private:
    void hear(const std::string& hook) {
        if (react) react(*this, hook);
        for (const std::string& p : plat::SceneTreeCheck::problems(*scene()))
            midHookFaults.push_back(gameObject()->name + " " + hook + ": " + p);
    }
};

}  // namespace

RAGROOM_TYPE(TreeWitness) {}

namespace {

// A turned, scaled root with a child and a grandchild, and a switched-off root elsewhere. Some hold
// interface elements and sprites: the check also compares the scene's list of what it draws and each
// object's count of the elements below it with a walk.
constexpr const char* kTree = R"({"objects": [
    {"name": "Root", "position": [1, 2], "rotation": 30, "scale": [2, 0.5, 1], "components": [{"type": "TreeWitness"}],
     "children": [{"name": "Kid", "position": [0.5, -1], "rotation": -10,
                   "components": [{"type": "TreeWitness"}, {"type": "SpriteRenderer"}],
        "children": [{"name": "Grandkid", "position": [0.25, 0.75], "scale": [3, 3, 1],
                      "components": [{"type": "TreeWitness"}, {"type": "RectTransform"}]}]}]},
    {"name": "Dark", "active": false, "position": [-3, 1], "rotation": -45, "scale": [0.5, 0.5, 1],
     "components": [{"type": "RectTransform"}, {"type": "TreeWitness"}, {"type": "SpriteRenderer"}]},
    {"name": "Side", "components": [{"type": "TreeWitness"}],
     "children": [{"name": "Leaf", "components": [{"type": "TreeWitness"}, {"type": "RectTransform"}]}]}]})";

plat::SceneObject* named(plat::Scene& scene, const std::string& name) {
    plat::SceneObject* found = nullptr;
    scene.forEachObject([&](plat::SceneObject& o) {
        if (o.name == name) found = &o;
    });
    return found;
}

void reactIn(const std::string& object, const std::string& hook, std::function<void(plat::Scene&)> what) {
    TreeWitness::react = [object, hook, what](TreeWitness& w, const std::string& heard) {
        if (w.gameObject()->name == object && heard == hook) what(*w.scene());
    };
}

struct TreeCase {
    const char* name;
    std::function<void()> reaction;  // set before the act
    std::function<void(plat::Scene&)> act;
    std::map<std::string, bool> active;  // by object name, after the act and a frame
};

}  // namespace

TEST(KeptTreeState, ReadsAsTheWalkThroughSwitchesMovesAndTheHooksTheyFire) {
    const auto off = [](const char* n) { return [n](plat::Scene& s) { named(s, n)->setActive(false); }; };
    const TreeCase cases[] = {
        {"a parent switched off takes its line with it", {}, off("Root"),
         {{"Root", false}, {"Kid", false}, {"Grandkid", false}, {"Side", true}}},
        {"a child switched on under a switched-off parent stays off", {},
         [](plat::Scene& s) {
             named(s, "Root")->setActive(false);
             named(s, "Kid")->setActive(false);
             named(s, "Kid")->setActive(true);
         },
         {{"Root", false}, {"Kid", false}, {"Grandkid", false}}},
        {"a child that leaves in its disable hook is on again as a root",
         [] { reactIn("Kid", "disable", [](plat::Scene& s) { named(s, "Kid")->transform().setParent(nullptr); }); },
         off("Root"), {{"Root", false}, {"Kid", true}, {"Grandkid", true}}},
        {"a disable hook that switches its parent back on",
         [] { reactIn("Grandkid", "disable", [](plat::Scene& s) { named(s, "Root")->setActive(true); }); },
         off("Root"), {{"Root", true}, {"Kid", true}, {"Grandkid", true}}},
        {"an enable hook that moves its object under a switched-off one",
         [] { reactIn("Leaf", "enable", [](plat::Scene& s) { named(s, "Leaf")->transform().setParent(named(s, "Dark")); }); },
         [](plat::Scene& s) {
             named(s, "Side")->setActive(false);
             named(s, "Side")->setActive(true);
         },
         {{"Side", true}, {"Leaf", false}, {"Dark", false}}},
        {"a line moved under a switched-off parent, keeping its world pose", {},
         [](plat::Scene& s) { named(s, "Kid")->transform().setParent(named(s, "Dark")); },
         {{"Root", true}, {"Kid", false}, {"Grandkid", false}}},
        {"a line moved under a switched-off parent, keeping its local pose", {},
         [](plat::Scene& s) { named(s, "Kid")->transform().setParent(named(s, "Dark"), false); },
         {{"Kid", false}, {"Grandkid", false}}},
        {"a switched-off parent switched on under a moving root", {},
         [](plat::Scene& s) {
             named(s, "Dark")->transform().setParent(named(s, "Grandkid"));
             named(s, "Dark")->setActive(true);
             named(s, "Root")->transform().setLocalRotation(75);
         },
         {{"Dark", true}}},
        {"a destroy hook that moves a survivor under a switched-off object",
         [] { reactIn("Root", "destroy", [](plat::Scene& s) { named(s, "Side")->transform().setParent(named(s, "Dark")); }); },
         [](plat::Scene& s) { s.destroy(named(s, "Root")); }, {{"Side", false}, {"Leaf", false}, {"Dark", false}}},
        {"a destroy hook that switches off its parent's sibling",
         [] { reactIn("Kid", "destroy", [](plat::Scene& s) { named(s, "Side")->setActive(false); }); },
         [](plat::Scene& s) { s.destroy(named(s, "Kid")); }, {{"Root", true}, {"Side", false}, {"Leaf", false}}},
        {"a destroy hook that makes an element under the dying object and adds a sprite to an older one",
         [] {
             reactIn("Kid", "destroy", [](plat::Scene& s) {
                 s.createObject("Late", named(s, "Grandkid"))->add<plat::RectTransform>();
                 named(s, "Root")->add<plat::SpriteRenderer>();
             });
         },
         [](plat::Scene& s) { s.destroy(named(s, "Kid")); }, {{"Root", true}}},
        {"elements added below a line that then moves under another", {},
         [](plat::Scene& s) {
             named(s, "Kid")->add<plat::RectTransform>();
             s.createObject("Tip", named(s, "Grandkid"))->add<plat::RectTransform>();
             named(s, "Kid")->transform().setParent(named(s, "Leaf"));
             named(s, "Dark")->add<plat::SpriteRenderer>();
         },
         {{"Kid", true}, {"Tip", true}}},
    };
    for (const TreeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TreeWitness::react = {};
        TreeWitness::midHookFaults.clear();
        SceneHarness h(kTree);
        ASSERT_TRUE(h.loaded()) << h.error();
        h.frame();
        // Every kept pose made once before the act, so a stale one would be read.
        h.scene().forEachObject([](plat::SceneObject& o) { (void)o.transform().position(); });
        if (c.reaction) c.reaction();
        c.act(h.scene());
        EXPECT_EQ(plat::SceneTreeCheck::problems(h.scene()), std::vector<std::string>{});
        h.frame();
        for (const auto& [name, on] : c.active) {
            plat::SceneObject* o = named(h.scene(), name);
            ASSERT_NE(o, nullptr) << name;
            EXPECT_EQ(o->activeInHierarchy(), on) << name;
        }
        EXPECT_EQ(TreeWitness::midHookFaults, std::vector<std::string>{});
        TreeWitness::react = {};
    }
}

void expectKeptIsWalked(const plat::Transform& t) {
    const plat::Transform::Pose walked = t.walkedPose();
    EXPECT_EQ(t.position().x, walked.position.x);
    EXPECT_EQ(t.position().y, walked.position.y);
    EXPECT_EQ(t.position().z, walked.position.z);
    EXPECT_EQ(t.rotation(), walked.rotation);
    EXPECT_EQ(t.lossyScale().x, walked.scale.x);
    EXPECT_EQ(t.lossyScale().y, walked.scale.y);
    EXPECT_EQ(t.lossyScale().z, walked.scale.z);
}

TEST(KeptTreeState, AGrandchildFollowsEachChangeAboveIt) {
    SceneHarness h(kTree);
    ASSERT_TRUE(h.loaded()) << h.error();
    plat::Transform& root = h.object("Root")->transform();
    plat::Transform& kid = h.object("Root/Kid")->transform();
    const plat::Transform& grandkid = h.object("Root/Kid/Grandkid")->transform();
    const std::function<void()> changes[] = {
        [&] { root.setLocalPosition({4, -2, 1}); },
        [&] { root.setLocalRotation(-120); },
        [&] { root.setLocalScale({0.25f, 4, 2}); },
        [&] { kid.setPosition({7, 7, 0}); },
        [&] { kid.setRotation(200); },
        [&] { kid.setParent(h.object("Dark"), false); },
        [&] { kid.setParent(nullptr, false); },
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE("change " + std::to_string(i));
        const plat::Vec3 before = grandkid.position();
        changes[i]();
        expectKeptIsWalked(grandkid);
        EXPECT_NE(grandkid.position().x, before.x) << "the change moves it, so a stale pose would show";
    }
    // Moved with its world pose kept: the same pose up to rounding, made anew under the new parent.
    kid.setParent(h.object("Root"));
    const plat::Vec3 world = grandkid.position();
    kid.setParent(h.object("Side"));
    expectKeptIsWalked(grandkid);
    EXPECT_NEAR(grandkid.position().x, world.x, 1e-4);
    EXPECT_NEAR(grandkid.position().y, world.y, 1e-4);
}

TEST(KeptTreeState, APooledCopyTakenOutAgainReadsAsItsPatternUnderItsNewParent) {
    SceneHarness h(R"({"objects": [{"name": "Holder", "position": [2, 0], "rotation": 90},
        {"name": "DarkHolder", "active": false}]})");
    ASSERT_TRUE(h.loaded()) << h.error();
    const char* text = R"({"name": "Torch", "components": [{"type": "TreeWitness"}, {"type": "SpriteRenderer"}],
        "children": [{"name": "Flame", "active": false, "position": [0, 1],
                      "components": [{"type": "TreeWitness"}, {"type": "RectTransform"}]}]})";
    const plat::Template torch{std::make_shared<const nlohmann::json>(nlohmann::json::parse(text)), "test torch"};
    TreeWitness::midHookFaults.clear();
    plat::SceneObject* first = h.scene().spawn(torch, {1, 1, 0}, 90, h.object("Holder"));
    ASSERT_NE(first, nullptr);
    h.frame();
    // Its first life switches the flame on and reads every pose; the next life must not inherit either.
    named(h.scene(), "Flame")->setActive(true);
    const plat::Vec3 flameBefore = named(h.scene(), "Flame")->transform().position();
    h.scene().destroy(first);
    h.frame();
    plat::SceneObject* again = h.scene().spawn(torch, {1, 1, 0}, 0, h.object("DarkHolder"));
    ASSERT_EQ(again, first) << "the copy came from the pool";
    plat::SceneObject* flame = again->findChild("Flame");
    EXPECT_FALSE(again->activeInHierarchy());
    EXPECT_FALSE(flame->activeInHierarchy());
    EXPECT_FALSE(flame->activeSelf());
    EXPECT_NE(flame->transform().position().y, flameBefore.y);
    EXPECT_EQ(plat::SceneTreeCheck::problems(h.scene()), std::vector<std::string>{});
    again->transform().setParent(nullptr);
    EXPECT_TRUE(again->activeInHierarchy());
    EXPECT_FALSE(flame->activeInHierarchy());
    h.frame();
    EXPECT_EQ(TreeWitness::midHookFaults, std::vector<std::string>{});
}
