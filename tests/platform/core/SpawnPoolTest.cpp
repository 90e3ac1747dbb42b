// Spawned copies that are destroyed whole are reused for the next spawn of their template. A reused
// copy must be indistinguishable from a fresh one: the template's values, references to its own
// objects, a body in the world, its hooks heard again in order, and nothing of its earlier life
// (no Ref, no pending destroy, no component added while it lived) reaching into the new one.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "support/SceneHarness.h"

namespace {

// Spawns copies of a template, destroys them and checks that the next spawn shows no trace of the
// earlier life. PoolProbe writes its hooks and trigger enters to statics, which outlast any one
// copy, and it is registered so that template text can name it and its fields. Fixture clears
// those statics, spawns the Shot template, and destroys a copy by asking the scene and then
// running a frame. Where a test depends on reuse, it first checks that spawn returned the same
// pointer as before. The renderer and material tests bring templates of their own.
class PoolProbe : public plat::Script {
  public:
    // The default of 0 differs from the template's 3, so a value that was not applied shows up.
    int count = 0;
    std::string label;
    // Set by "." in the template, the object itself, so each copy must point to itself and not to
    // the copy or template it came from.
    plat::Ref<plat::SceneObject> self;
    plat::Ref<plat::BoxCollider> tip;
    // Shared by every probe and kept from one life to the next; a test that wants only the second
    // life's hooks must clear it.
    static inline std::vector<std::string> hooks;
    static inline int enters = 0;
    // Records the label as it stands at this moment, which also shows that the fields were filled
    // in before the script woke.
    void awake() override { hooks.push_back("awake " + label); }
    void onEnable() override { hooks.push_back("enable"); }
    void start() override { hooks.push_back("start"); }
    // The trigger collider sits on the child Tip, but the enter is heard here, by the script
    // beside the body on the root.
    void onTriggerEnter(plat::Collider&) override { ++enters; }
};

// No template mentions this script, so finding it on a spawned copy means it was left from an
// earlier life.
class Extra : public plat::Script {};

}  // namespace

// The quoted names are the keys used in the template text.
RAGROOM_TYPE(PoolProbe) {
    t.field("count", &PoolProbe::count);
    t.field("label", &PoolProbe::label);
    t.field("self", &PoolProbe::self);
    t.field("tip", &PoolProbe::tip);
}
RAGROOM_TYPE(Extra) {}

namespace {

// A shot with a trigger tip, and a wall it starts inside of.
constexpr const char* kScene = R"({"objects": [
    {"name": "Wall", "position": [0, 0], "components": [{"type": "BoxCollider", "size": [1, 1]}]}]})";

plat::Template shotTemplate() {
    // The label is too long to fit inside a string object itself, so its characters must be
    // properly copied. The body is kinematic, so gravity does not move a shot from where it was
    // spawned.
    const char* text = R"({"name": "Shot", "tag": "Shot", "components": [
            {"type": "RigidBody", "bodyType": "kinematic"},
            {"type": "PoolProbe", "count": 3, "label": "a label longer than any short string", "self": ".", "tip": "Tip"}],
        "children": [{"name": "Tip", "position": [0.5, 0],
            "components": [{"type": "BoxCollider", "isTrigger": true, "size": [0.4, 0.4]}]}]})";
    return plat::Template{std::make_shared<const nlohmann::json>(nlohmann::json::parse(text)), "test shot"};
}

struct Fixture {
    SceneHarness h{kScene};
    plat::Template shot = shotTemplate();
    Fixture() {
        // The statics still hold what the last test or the last Fixture recorded.
        PoolProbe::hooks.clear();
        PoolProbe::enters = 0;
    }
    plat::SceneObject* spawn(plat::Vec3 at = {0, 0, 0}) { return h.scene().spawn(shot, at, 0); }
    // The scene ends the object during the frame, not in the destroy call, so only after the frame
    // can a spawn reuse it. From then on the old pointer serves for comparing addresses only.
    void kill(plat::SceneObject* o) {
        h.scene().destroy(o);
        h.frame();
    }
};

TEST(SpawnPool, ADestroyedCopyComesBackWithTheTemplatesValuesItsOwnReferencesAndANewLife) {
    Fixture f;
    plat::SceneObject* first = f.spawn({3, 0, 0});
    ASSERT_NE(first, nullptr);
    f.h.frames(3);
    auto* probe = first->getComponent<PoolProbe>();
    // From here each kind of state is changed: fields, the tag, a child's place and a child's
    // collider, so that each must be brought back.
    probe->count = 99;
    probe->label = "changed";
    first->tag = "Changed";
    first->findChild("Tip")->transform().setLocalPosition({2, 2, 0});
    first->findChild("Tip")->getComponent<plat::BoxCollider>()->size = {3, 3};
    const plat::Ref<plat::SceneObject> oldObject(first);
    const plat::Ref<PoolProbe> oldProbe(probe);
    f.kill(first);
    // Drops the first life's hooks, leaving only those of the second to compare below.
    PoolProbe::hooks.clear();

    // A height of 1 instead of 0 shows that the body is placed anew and not left where it was.
    plat::SceneObject* again = f.spawn({3, 1, 0});
    // Without reuse the checks below would look at a fresh copy and prove nothing, so the test
    // stops here.
    ASSERT_EQ(again, first) << "the destroyed copy was not reused";
    // The object at this address is alive again, so a Ref that went by address alone would wrongly
    // find it.
    EXPECT_FALSE(oldObject) << "a Ref to the earlier life must read empty";
    EXPECT_FALSE(oldProbe);
    auto* fresh = again->getComponent<PoolProbe>();
    EXPECT_EQ(fresh->count, 3);
    EXPECT_EQ(fresh->label, "a label longer than any short string");
    EXPECT_EQ(again->tag, "Shot");
    plat::SceneObject* tip = again->findChild("Tip");
    ASSERT_NE(tip, nullptr);
    EXPECT_FLOAT_EQ(tip->transform().localPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(tip->getComponent<plat::BoxCollider>()->size.x, 0.4f);
    EXPECT_EQ(fresh->self.get(), again);
    EXPECT_EQ(fresh->tip.get(), tip->getComponent<plat::BoxCollider>());
    EXPECT_EQ(again->getComponent<plat::RigidBody>()->body() != nullptr, true);
    EXPECT_FLOAT_EQ(again->getComponent<plat::RigidBody>()->position().y, 1);
    EXPECT_FALSE(tip->getComponent<plat::BoxCollider>()->fixtures().empty()) << "its collider is back in the world";
    // The frame is needed for the start hook; without it the list would lack its last entry.
    f.h.frame();
    EXPECT_EQ(PoolProbe::hooks, (std::vector<std::string>{"awake a label longer than any short string", "enable", "start"}));
    EXPECT_EQ(f.h.scene().findWithTag("Shot"), again);
}

TEST(SpawnPool, ADestroyRequestOfAnEarlierLifeDoesNotEndTheNextOne) {
    Fixture f;
    plat::SceneObject* first = f.spawn({3, 0, 0});
    // This request is still waiting when the kill below ends the object at once.
    f.h.scene().destroy(first, 0.5f);
    f.kill(first);
    plat::SceneObject* again = f.spawn({3, 0, 0});
    ASSERT_EQ(again, first);
    // One second is well past the 0.5 at which the old request would have come due.
    f.h.runFor(1.0);
    EXPECT_TRUE(again->isAlive());
    EXPECT_EQ(f.h.scene().findWithTag("Shot"), again);
}

// Spawned at x -0.5, the shot has its tip 0.5 further right, at the wall's centre: 0.4 wide inside
// a wall 1 wide. The second life starts in the same place, so its enter comes only if the contact
// is found anew. The count is not cleared between the lives, hence 1 and then 2.
TEST(SpawnPool, AReusedTriggerMeetsWhatItStartsInAgain) {
    Fixture f;
    plat::SceneObject* first = f.spawn({-0.5f, 0, 0});  // its tip inside the wall
    f.h.frames(3);
    EXPECT_EQ(PoolProbe::enters, 1);
    f.kill(first);
    ASSERT_EQ(f.spawn({-0.5f, 0, 0}), first);
    f.h.frames(3);
    EXPECT_EQ(PoolProbe::enters, 2) << "the second life's trigger enter was lost";
}

// Copies stocked while a scene loads are spawned, woken and heard exactly as copies built afresh.
TEST(SpawnPool, ACopyStockedAtLoadSpawnsAsAFreshOne) {
    // Holds copies of the results, because the next Fixture clears the statics they came from.
    struct Seen {
        std::vector<std::string> hooks;
        int enters = 0;
        std::vector<float> heights;
    };
    const auto play = [](bool stocked) {
        Fixture f;
        // Two copies for the two spawns below.
        if (stocked) f.h.scene().stockSpawns(f.shot, 2);
        EXPECT_TRUE(PoolProbe::hooks.empty()) << "a stocked copy woke before it was spawned";
        Seen seen;
        // The first shot has its tip in the wall and the second is clear of it at x 3, so one
        // trigger enter is expected.
        for (const plat::Vec3 at : {plat::Vec3{-0.5f, 0, 0}, plat::Vec3{3, 1, 0}}) {
            plat::SceneObject* shot = f.spawn(at);
            EXPECT_EQ(shot->tag, "Shot");
            auto* probe = shot->getComponent<PoolProbe>();
            EXPECT_EQ(probe->count, 3);
            EXPECT_EQ(probe->label, "a label longer than any short string");
            EXPECT_EQ(probe->self.get(), shot);
            EXPECT_EQ(probe->tip.get(), shot->findChild("Tip")->getComponent<plat::BoxCollider>());
            EXPECT_FALSE(probe->tip->fixtures().empty()) << "its collider is not in the world";
            seen.heights.push_back(shot->getComponent<plat::RigidBody>()->position().y);
        }
        f.h.frames(3);
        seen.hooks = PoolProbe::hooks;
        seen.enters = PoolProbe::enters;
        return seen;
    };
    const Seen fresh = play(false), stocked = play(true);
    EXPECT_EQ(stocked.hooks, fresh.hooks);
    EXPECT_EQ(stocked.enters, 1) << "the stocked trigger did not meet the wall it starts in";
    EXPECT_EQ(stocked.heights, fresh.heights);
}

// A reused renderer keeps the sprite it made from its image, but never one made for another size.
TEST(SpawnPool, AReusedRendererKeepsItsSpriteOnlyWhileItsImageAndSizeAreTheSame) {
    SceneHarness h(R"({"objects": []})");
    const plat::Template knife{std::make_shared<const nlohmann::json>(nlohmann::json::parse(
                                   R"({"name": "Knife", "components": [{"type": "SpriteRenderer",
                                       "sprite": "sprites/weapons/knife.svg", "size": [1, 1]}]})")),
                               "test knife"};
    // Reports with EXPECT, as gtest's ASSERT can be used only in functions that return nothing.
    // Reuse gives back the same address, which is why the caller can pass the same pointer again.
    const auto respawn = [&](plat::SceneObject* old) {
        h.scene().destroy(old);
        h.frame();
        plat::SceneObject* again = h.scene().spawn(knife, {0, 0, 0}, 0);
        EXPECT_EQ(again, old) << "the copy was not reused";
        return again->getComponent<plat::SpriteRenderer>();
    };
    plat::SceneObject* first = h.scene().spawn(knife, {0, 0, 0}, 0);
    auto* renderer = first->getComponent<plat::SpriteRenderer>();
    renderer->size = {2, 2};
    // Holding the pointer keeps this sprite alive, so a new sprite cannot take its address and be
    // mistaken for it.
    const std::shared_ptr<plat::Sprite> wide = renderer->currentSprite();
    ASSERT_NE(wide, nullptr);
    renderer = respawn(first);
    const std::shared_ptr<plat::Sprite> sprite = renderer->currentSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_NE(sprite, wide) << "a sprite made for another size came back";
    // The same pixels over half the width give twice as many per unit: an image 64 pixels wide has
    // 32 per unit at size 2 and 64 at size 1.
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), wide->pixelsPerUnit() * 2);
    renderer = respawn(first);
    EXPECT_EQ(renderer->currentSprite(), sprite) << "the same image and size made their sprite again";
}

// However a copy changed its shape while it lived, the next spawn is a copy of the template.
TEST(SpawnPool, ACopyThatChangedShapeLeavesNothingInTheNextSpawn) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, since none of the lambdas below captures anything.
        void (*change)(Fixture&, plat::SceneObject& shot);
    };
    const Case cases[] = {
        {"a script added", [](Fixture&, plat::SceneObject& shot) { shot.add<Extra>(); }},
        {"a child moved out", [](Fixture&, plat::SceneObject& shot) { shot.findChild("Tip")->transform().setParent(nullptr); }},
        {"a child destroyed first",
         [](Fixture& f, plat::SceneObject& shot) {
             f.h.scene().destroy(shot.findChild("Tip"));
             // Runs the frame so the child is really gone before its parent is destroyed.
             f.h.frame();
         }},
        {"a child added", [](Fixture& f, plat::SceneObject& shot) { f.h.scene().createObject("Stuck", &shot); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        plat::SceneObject* first = f.spawn();
        f.h.frame();
        c.change(f, *first);
        f.kill(first);
        plat::SceneObject* next = f.spawn();
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->getComponent<Extra>(), nullptr);
        // Tip and nothing else: this catches both a lost child and a "Stuck" one carried over.
        ASSERT_EQ(next->transform().children().size(), 1u);
        EXPECT_EQ(next->transform().children()[0]->name, "Tip");
        // In the cases where the old Tip left or died, a reference kept from the earlier life
        // would point to the wrong collider.
        EXPECT_EQ(next->getComponent<PoolProbe>()->tip.get(), next->findChild("Tip")->getComponent<plat::BoxCollider>());
        f.h.frames(2);
    }
}

// A material is an object of its own that a script may change: no copy may inherit another's.
TEST(SpawnPool, EveryCopyOfATemplateWithAMaterialHasItsOwn) {
    SceneHarness h(R"({"objects": []})");
    const plat::Template tinted{std::make_shared<const nlohmann::json>(nlohmann::json::parse(
                                    R"({"name": "Tinted", "components": [{"type": "SpriteRenderer",
                                        "material": {"color": [1, 1, 1, 1]}}]})")),
                                "test tinted"};
    plat::SceneObject* first = h.scene().spawn(tinted, {0, 0, 0}, 0);
    // Red takes green from 1 to 0, so the green of the next copy tells whether it got this
    // material.
    first->getComponent<plat::SpriteRenderer>()->material->color = {1, 0, 0, 1};
    h.scene().destroy(first);
    h.frame();
    plat::SceneObject* next = h.scene().spawn(tinted, {0, 0, 0}, 0);
    EXPECT_FLOAT_EQ(next->getComponent<plat::SpriteRenderer>()->material->color.g, 1);
}

}  // namespace
