// Selecting and scaling with the sliders, and the tap-to-place spawners.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UiImage.h"
#include "sandbox/SelectScale.h"
#include "sandbox/Spawn.h"
#include "sandbox/Spawn_Weapon.h"
#include "sandbox/Spawn_Weapon_Kik.h"
#include "support/SceneHarness.h"

namespace {

// The camera shows x from -8.9 to 8.9 at 72 px per unit: the crate at (2, 0) is under pixel (784, 360).
const char* kSelectScene = R"({"objects": [
    {"name": "Cam", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5}]},
    {"name": "Crate", "tag": "Selectable", "position": [2, 0], "scale": [1.5, 0.5], "components": [
        {"type": "SpriteRenderer"}, {"type": "BoxCollider", "size": [1, 1]}]},
    {"name": "Rock", "position": [-2, 0], "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider"}]},
    {"name": "Canvas", "components": [{"type": "RectTransform", "stretch": true, "size": [0, 0]}], "children": [
        {"name": "Menu", "active": false, "components": [{"type": "RectTransform"}]},
        {"name": "SliderX", "components": [{"type": "RectTransform", "size": [200, 20]},
            {"type": "UiSlider", "minValue": -1, "maxValue": 3, "interactable": true}]},
        {"name": "SliderY", "components": [{"type": "RectTransform", "size": [200, 20]},
            {"type": "UiSlider", "minValue": -1, "maxValue": 3, "interactable": true}]}]},
    {"name": "Tool", "components": [{"type": "SelectScale", "selectableTag": "Selectable",
        "highLightMaterial": {"outlineColor": "#ffd23f", "outlineWidth": 4},
        "slideScaleX": "Canvas/SliderX", "slideScaleY": "Canvas/SliderY", "selectMenu": "Canvas/Menu",
        "scaleMultipleX": 0.5, "scaleMultipleY": 2}]}]})";

// Goes through the tool's states in order on one scene: hovering, selected, scaling, then off. The
// steps build on each other, so the pointer position and the selection left by one step are the
// starting point of the next.
TEST(SelectScale, HighlightsOnlyTaggedObjectsWhileHoveredAndScalesFromTheSliders) {
    SceneHarness h(kSelectScene);
    ASSERT_TRUE(h.loaded()) << h.error();
    auto* tool = h.get<SelectScale>("Tool");
    tool->SelectMethod = true;
    auto* crate = h.get<plat::SpriteRenderer>("Crate");
    struct Hover {
        float x;
        bool crateLit;
    };
    // At 72 px per unit, 784 is the crate at x 2, 496 the untagged rock at x -2, and 100 is empty
    // ground. Coming back to the crate at the end shows that the highlight can be put on again
    // after it was taken off.
    for (const Hover& hv : {Hover{784, true}, Hover{496, false}, Hover{100, false}, Hover{784, true}}) {
        plat::Input::pushPointerMove(hv.x, 360);
        h.frame();
        // The scene gives the crate no material, so a null one means its own look and a set one
        // means the highlight.
        EXPECT_EQ(crate->material != nullptr, hv.crateLit) << "pointer at " << hv.x;
        EXPECT_EQ(h.get<plat::SpriteRenderer>("Rock")->material, nullptr) << "untagged: never lit";
    }
    // The hover loop left the pointer on the crate, so this click lands there. Press and release
    // get a frame each, so that they are seen as separate events.
    SceneHarness::press(784, 360);
    h.frame();
    SceneHarness::release(784, 360);
    h.frame();
    EXPECT_TRUE(tool->isSelect);
    EXPECT_TRUE(h.object("Canvas/Menu")->activeSelf());
    // The same empty spot took the highlight off in the loop above; here the selection has to keep
    // it.
    plat::Input::pushPointerMove(100, 360);
    h.frame();
    EXPECT_NE(crate->material, nullptr) << "a selected object stays lit";

    // Closes the menu and starts scale mode, in which the sliders set the crate's size.
    tool->selectFunk();
    EXPECT_FALSE(h.object("Canvas/Menu")->activeSelf());
    struct Row {
        float x, y;
        plat::Vec3 scale;
    };
    // scale = value x multiple + 1 on each axis, z 0
    for (const Row& r : {Row{0, 0, {1, 1, 0}}, Row{2, 0.5f, {2, 2, 0}}, Row{-1, -0.25f, {0.5f, 0.5f, 0}}}) {
        // The two sliders have different multiples, so swapped axes would show: the second row
        // gives 2 x 0.5 + 1 = 2 and 0.5 x 2 + 1 = 2, the third -1 x 0.5 + 1 = 0.5 and -0.25 x 2 +
        // 1 = 0.5. These values are exact in a float, which allows the plain equality below.
        h.get<plat::UiSlider>("Canvas/SliderX")->setValue(r.x);
        h.get<plat::UiSlider>("Canvas/SliderY")->setValue(r.y);
        h.frame();
        EXPECT_EQ(h.object("Crate")->transform().localScale(), r.scale);
    }
    // The old size must be back as soon as the call returns, with no frame in between. The
    // highlight is checked after a frame, with the pointer still away from the crate.
    tool->disableFunk();
    EXPECT_EQ(h.object("Crate")->transform().localScale(), (plat::Vec3{1.5f, 0.5f, 0})) << "the size before scale mode";
    h.frame();
    EXPECT_EQ(crate->material, nullptr) << "its own look again";
}

// A template for the spawner tests: %TYPE% stands for the spawner's component type. The guns to
// copy sit under an inactive parent, and their ids follow their order in objectToSpawn. The
// outlines start out active, so a hidden one was hidden by the spawner.
const char* kSpawnScene = R"({"objects": [
    {"name": "Cam", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5}]},
    {"name": "Parking", "active": false, "children": [
        {"name": "Gun0", "components": [{"type": "index_SC", "id": 0}, {"type": "Detect"}]},
        {"name": "Gun1", "components": [{"type": "index_SC", "id": 1}, {"type": "Detect"}]},
        {"name": "Gun2", "components": [{"type": "index_SC", "id": 2}, {"type": "Detect"}]}]},
    {"name": "Canvas", "components": [{"type": "RectTransform", "stretch": true, "size": [0, 0]}], "children": [
        {"name": "Outline0", "components": [{"type": "RectTransform"}, {"type": "UiImage"}]},
        {"name": "Outline1", "components": [{"type": "RectTransform"}, {"type": "UiImage"}]},
        {"name": "Outline2", "components": [{"type": "RectTransform"}, {"type": "UiImage"}]}]},
    {"name": "Spawner", "components": [{"type": "%TYPE%", "objectToSpawn": ["Parking/Gun0", "Parking/Gun1", "Parking/Gun2"],
        "Oblo": ["Canvas/Outline0", "Canvas/Outline1", "Canvas/Outline2"]}]}]})";

// Replaces the six characters of %TYPE%, which occurs once in the template. Without it, find would
// give npos and replace would throw.
std::string spawnScene(const std::string& type) {
    std::string s = kSpawnScene;
    s.replace(s.find("%TYPE%"), 6, type);
    return s;
}

// Tells the copies from the guns they were made from by their lack of a parent, since the names
// are the same. It lists hidden copies too if the scene visits them, so a caller that wants the
// visible ones has to check activeSelf.
std::vector<plat::SceneObject*> placed(plat::Scene& scene) {
    std::vector<plat::SceneObject*> out;
    scene.forEachObject([&](plat::SceneObject& o) {
        if (o.name.rfind("Gun", 0) == 0 && !o.transform().parent()) out.push_back(&o);
    });
    return out;
}

// Taps at screen height 360, which is world y 0, with one frame for the press and one for the
// release. World x is (x - 640) / 72, so 784 gives 2.
void tapAt(SceneHarness& h, float x) {
    SceneHarness::press(x, 360);
    h.frame();
    SceneHarness::release(x, 360);
    h.frame();
}

TEST(Spawners, ChoosingShowsOnlyThatOutlineAndAPressPlacesACopyAtThePointer) {
    SceneHarness h(spawnScene("Spawn"));
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frame();
    auto* spawn = h.get<Spawn>("Spawner");
    spawn->Spawn2(0);
    // A second choice before any press replaces the first: outline 2 alone stays visible, and the
    // press below places Gun2.
    spawn->Spawn2(2);
    EXPECT_FALSE(h.object("Canvas/Outline0")->activeSelf());
    EXPECT_FALSE(h.object("Canvas/Outline1")->activeSelf());
    EXPECT_TRUE(h.object("Canvas/Outline2")->activeSelf());
    tapAt(h, 784);
    ASSERT_EQ(placed(h.scene()).size(), 1u);
    EXPECT_EQ(placed(h.scene())[0]->name, "Gun2");
    EXPECT_NEAR(placed(h.scene())[0]->transform().position().x, 2, 1e-4f);
    EXPECT_FALSE(h.object("Canvas/Outline2")->activeSelf());
    // Nothing was chosen since the last placement, so this press must add no copy.
    tapAt(h, 784);
    EXPECT_EQ(placed(h.scene()).size(), 1u) << "one press per choice";
}

TEST(Spawners, WeaponSpawnersKeepOneAtATimeFromTheSecondPlacementUntilTheCountIsReset) {
    for (const char* type : {"Spawn_Weapon", "Spawn_Weapon_Kik"}) {
        SCOPED_TRACE(type);
        SceneHarness h(spawnScene(type));
        ASSERT_TRUE(h.loaded()) << h.error();
        h.frame();
        // Both types are reached as Spawn_Weapon, so the same steps run on either one.
        auto* spawner = h.get<Spawn_Weapon>("Spawner");
        auto activeCount = [&] {
            int n = 0;
            for (auto* o : placed(h.scene())) n += o->activeSelf();
            return n;
        };
        spawner->Spawn2(0);
        tapAt(h, 600);
        EXPECT_EQ(activeCount(), 1) << "the first placement hides nothing";
        spawner->Spawn2(1);
        tapAt(h, 700);
        EXPECT_EQ(activeCount(), 1) << "the second hides the first";
        EXPECT_TRUE(plat::Log::contains("Destroy"));
        EXPECT_TRUE(placed(h.scene()).back()->activeSelf()) << "the newest stays";
        // This type logs the chosen index and turns off the outline's image while its object stays
        // active. The reset of the count is tried on the other type.
        if (std::string(type) == "Spawn_Weapon_Kik") {
            EXPECT_TRUE(plat::Log::contains("ID_Spawn = 1"));
            EXPECT_FALSE(h.get<plat::UiImage>("Canvas/Outline1")->enabled()) << "its outline is the image itself";
            EXPECT_TRUE(h.object("Canvas/Outline1")->activeSelf());
            continue;
        }
        // Gun1 is still visible here. With the count reset, the next placement is a first one
        // again and leaves it alone, which makes two.
        spawner->intid();
        spawner->Spawn2(2);
        tapAt(h, 800);
        EXPECT_EQ(activeCount(), 2) << "after intid the next placement hides nothing";
    }
}

}  // namespace
