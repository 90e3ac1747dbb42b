// The real sandbox scene, driven in-process through the same input path the program uses: taps on
// the bar, presses in the world, slider drags.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "deform/SpriteDamage.h"
#include "deform/SpriteDeformer.h"
#include "platform/render/Camera.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSlider.h"
#include "support/SceneHarness.h"

namespace {

// Reads the whole scene file as text; a file that cannot be opened gives an empty string.
std::string sandboxText() {
    std::ifstream in(std::string(RAGROOM_SOURCE_ASSETS) + "/scenes/sandbox.json");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// SDL pixels (top-left origin) of a world point through the scene's camera.
plat::Vec2 screenOf(SceneHarness& h, plat::Vec2 world) {
    // The camera's y grows upwards and the pointer's downwards, so y is flipped on the 720 px high
    // screen: 500 from the bottom becomes 220 from the top.
    const plat::Vec3 s = h.scene().mainCamera()->worldToScreen({world.x, world.y, 0});
    return {s.x, 720 - s.y};
}

// Press and release get a frame each, so the scene sees the button go down before it comes up.
void tapWorld(SceneHarness& h, plat::Vec2 world) {
    const plat::Vec2 p = screenOf(h, world);
    SceneHarness::press(p.x, p.y);
    h.frame();
    SceneHarness::release(p.x, p.y);
    h.frame();
}

// Counts only active objects without a parent, so a child that shares the name, or a switched-off
// object, is not taken for a placed copy.
int copiesNamed(SceneHarness& h, const std::string& name) {
    int n = 0;
    h.scene().forEachObject([&](plat::SceneObject& o) { n += o.name == name && !o.transform().parent() && o.activeInHierarchy(); });
    return n;
}

// Sums the fully transparent pixels (alpha 0) over the target's direct children. A part without
// damage or without a written texture adds nothing. Sprites may have clear pixels of their own, so
// only the growth between two calls shows a hole.
int clearPixelsOnTheTarget(SceneHarness& h) {
    int clear = 0;
    for (plat::SceneObject* part : h.object("Target")->transform().children()) {
        auto* damage = part->getComponent<SpriteDamage>();
        const auto& tex = damage ? damage->writtenTexture() : nullptr;
        if (!tex) continue;
        for (const plat::Color& c : tex->getPixels()) clear += c.a == 0;
    }
    return clear;
}

TEST(SandboxScene, AWeaponPlacedBesideTheDummyFliesAtItPunchesAHoleAndBleedsSplats) {
    SceneHarness h(sandboxText());
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frames(3);
    // The baseline has to be taken before the weapon is placed.
    const int clearBefore = clearPixelsOnTheTarget(h);
    ASSERT_TRUE(h.click("Weapon0"));
    tapWorld(h, {-3.0f, 4.2f});
    ASSERT_EQ(copiesNamed(h, "Knife"), 1) << "placed at the press";
    int splats = 0;
    // Splats vanish again, so each frame is checked and the loop stops at the first one, or after
    // 120 frames.
    for (int f = 0; f < 120 && splats == 0; ++f) {
        h.frame();
        splats = copiesNamed(h, "Splat");
    }
    EXPECT_GT(clearPixelsOnTheTarget(h), clearBefore) << "a hole in the dummy";
    EXPECT_GT(splats, 0) << "blood landed somewhere";
    // The knife sticks for 5 s and may bleed again while the dummy swings; 3 s after it is gone, so are they.
    h.runFor(8.5);
    EXPECT_EQ(copiesNamed(h, "Knife"), 0);
    EXPECT_EQ(copiesNamed(h, "Splat"), 0) << "splats are gone 3 s later";
}

TEST(SandboxScene, ADentInTheSteelPanelIsStillThereTenSecondsLater) {
    SceneHarness h(sandboxText());
    ASSERT_TRUE(h.loaded()) << h.error();
    h.runFor(1.0);  // the panel has landed
    auto* dent = h.get<SpriteDeformer>("Metal");
    ASSERT_NE(dent, nullptr);
    // A copy of the shape after landing, so that any bend from the landing itself is not counted
    // as the crate's dent.
    const std::vector<plat::Vec3> settled = dent->vertices();
    const plat::Vec3 at = h.object("Metal")->transform().position();
    ASSERT_TRUE(h.click("Item1"));  // a crate, dropped onto the panel
    // Placed 2.5 units above the panel's position, so the crate has a height to fall from.
    tapWorld(h, {at.x, at.y + 2.5f});
    h.runFor(1.0);
    const std::vector<plat::Vec3> dented = dent->vertices();
    ASSERT_NE(dented, settled) << "the ball dented it";
    // The largest in-plane shift of any one vertex from the settled shape; z is ignored. Vertices
    // are paired by index, so both lists must have the same length and order.
    auto deepest = [&](const std::vector<plat::Vec3>& v) {
        float d = 0;
        for (size_t i = 0; i < v.size(); ++i) d = std::max(d, (v[i] - settled[i]).xy().length());
        return d;
    };
    const float depth = deepest(dented);
    h.runFor(10.0);
    // One percent of slack: a depth of 0.50 may read 0.495 later. Growing deeper passes, since the
    // crate can go on pressing.
    EXPECT_GE(deepest(dent->vertices()), depth * 0.99f) << "nothing springs back; later contacts only add";
}

TEST(SandboxScene, SelectingScalingWithTheSliderAndCancellingRestoresTheSize) {
    SceneHarness h(sandboxText());
    ASSERT_TRUE(h.loaded()) << h.error();
    h.runFor(0.5);
    plat::SceneObject* crate = h.object("Crate");
    const plat::Vec3 before = crate->transform().localScale();
    ASSERT_TRUE(h.click("SelectTool"));
    // The position is read at the moment of the tap, after the crate has had half a second to
    // move.
    tapWorld(h, crate->transform().position().xy());
    ASSERT_TRUE(h.object("Canvas/SelectMenu")->activeSelf()) << "a press on the crate selects it";
    ASSERT_TRUE(h.click("Scale"));
    ASSERT_TRUE(h.object("Canvas/ScaleBox")->activeInHierarchy());
    // Drag the width slider's knob to its right end.
    auto* slider = h.get<plat::UiSlider>("Canvas/ScaleBox/SliderX");
    const plat::Rect r = slider->gameObject()->getComponent<plat::RectTransform>()->screenRect();
    // The rectangle's y is measured from the bottom, so its middle is flipped for the pointer.
    const float y = 720 - (r.y + r.h / 2);
    // The knob sits at the normalized share of the track: at 0.25 of a 200 px track starting at x
    // = 100, the press lands at 150.
    SceneHarness::press(r.x + r.w * slider->normalized(), y);
    h.frame();
    // Going 20 px past the end makes the value stop at the maximum, with no need to hit the last
    // pixel.
    plat::Input::pushPointerMove(r.x + r.w + 20, y);
    h.frame();
    SceneHarness::release(r.x + r.w + 20, y);
    h.frame();
    h.frame();
    EXPECT_FLOAT_EQ(slider->value(), slider->maxValue);
    EXPECT_NEAR(crate->transform().localScale().x, slider->maxValue + 1, 1e-4f) << "value x multiple + 1";
    EXPECT_GT(crate->getComponent<plat::Collider>()->bounds().size().x, 2.5f) << "the collider grows with it";
    ASSERT_TRUE(h.click("Cancel"));
    // Compared exactly: cancelling must bring back the old numbers themselves. Only the width was
    // dragged, and y is checked to show that it is unchanged as well.
    EXPECT_EQ(crate->transform().localScale().x, before.x);
    EXPECT_EQ(crate->transform().localScale().y, before.y);
    EXPECT_FALSE(h.object("Canvas/ScaleBox")->activeSelf());
    EXPECT_TRUE(h.object("Canvas/Bar")->activeSelf());
}

TEST(SandboxScene, AnItemBoughtInTheShopIsPlaceableAndALockedOneIsNot) {
    SceneHarness h(sandboxText());
    ASSERT_TRUE(h.loaded()) << h.error();
    // Written after the scene has loaded, so the lock has to notice the purchase within the next
    // two frames.
    plat::SaveStore::shared().setString("BuyCar0", "");  // the menu's shop sold the jeep
    h.frames(2);
    EXPECT_FALSE(h.object("Canvas/Bar/Items/Item0/LockItem0")->activeSelf());
    ASSERT_TRUE(h.click("Item0"));
    tapWorld(h, {-1.5f, 5.0f});
    EXPECT_EQ(copiesNamed(h, "Jeep"), 1);

    EXPECT_TRUE(h.object("Canvas/Bar/Items/Item5/LockItem5")->activeSelf()) << "the truck is not owned";
    ASSERT_TRUE(h.click("Item5"));  // the press lands on the lock: a purchase, refused for want of coins
    EXPECT_TRUE(h.object("Canvas/NoCoinsItems")->activeSelf());
    // Closes the refusal panel first, so that it is not what stops the tap below.
    ASSERT_TRUE(h.click("BackCoinsItems"));
    // The mirror image of the jeep's spot, at the same height, so the place itself is no likely
    // reason for a missing truck.
    tapWorld(h, {1.5f, 5.0f});
    EXPECT_EQ(copiesNamed(h, "Truck"), 0);
}

}  // namespace
