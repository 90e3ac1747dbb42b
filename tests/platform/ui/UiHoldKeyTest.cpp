// On-screen keys: a finger resting on one holds its key, so the keyboard's readers (keys and the
// "Horizontal" axis) see it; several fingers hold several keys; nothing stays held once the finger
// or the button is gone.
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/ui/UiHoldKey.h"
#include "platform/ui/UiImage.h"
#include "support/SceneHarness.h"

namespace {

// Two keys on a 1280x720 canvas: "right" over x 0..200, "space" over x 1080..1280, both y 520..720
// from the top.
const char* kKeys = R"({"objects": [{"name": "Canvas", "components": [{"type": "RectTransform", "stretch": true, "size": [0, 0]}],
    "children": [
      {"name": "Right", "components": [{"type": "RectTransform", "anchor": [0, 0], "pivot": [0, 0], "size": [200, 200]},
          {"type": "UiImage", "color": "#ffffff"}, {"type": "UiHoldKey", "key": "right", "heldColor": "#8080ff"}]},
      {"name": "Jump", "components": [{"type": "RectTransform", "anchor": [1, 0], "pivot": [1, 0], "size": [200, 200]},
          {"type": "UiHoldKey", "key": "space"}]}]}]})";

TEST(UiHoldKey, AFingerOnTheKeyHoldsItForTheAxisAndLiftingItLetsGo) {
    SceneHarness h(kKeys);
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frame();
    plat::Input::pushFinger(3, 0, 100, 620);  // a second finger, not the pointer
    h.frames(2);
    EXPECT_TRUE(plat::Input::key("right"));
    EXPECT_EQ(plat::Input::axisRaw("Horizontal"), 1);
    EXPECT_GT(plat::Input::axis("Horizontal"), 0);
    EXPECT_EQ(h.get<plat::UiImage>("Canvas/Right")->color, (plat::Color{128 / 255.0f, 128 / 255.0f, 1, 1}));
    // The mouse (the pointer) on the other key at the same time: both held.
    SceneHarness::press(1180, 620);
    h.frame();
    h.frame();
    EXPECT_TRUE(plat::Input::key("right"));
    EXPECT_TRUE(plat::Input::key("space"));
    plat::Input::pushFinger(3, 2, 100, 620);
    SceneHarness::release(1180, 620);
    h.frames(2);
    EXPECT_FALSE(plat::Input::key("right"));
    EXPECT_FALSE(plat::Input::key("space"));
    EXPECT_EQ(h.get<plat::UiImage>("Canvas/Right")->color, (plat::Color{1, 1, 1, 1}));
}

TEST(UiHoldKey, AFingerThatSlidesOffOrAKeyThatLeavesTheScreenReleasesIt) {
    SceneHarness h(kKeys);
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frame();
    SceneHarness::press(100, 620);
    h.frames(2);
    ASSERT_TRUE(plat::Input::key("right"));
    plat::Input::pushPointerMove(640, 300);
    h.frames(2);
    EXPECT_FALSE(plat::Input::key("right")) << "slid off";
    plat::Input::pushPointerMove(100, 620);
    h.frames(2);
    ASSERT_TRUE(plat::Input::key("right")) << "slid back on";
    h.object("Canvas/Right")->setActive(false);
    h.frames(2);
    EXPECT_FALSE(plat::Input::key("right")) << "switched off under the finger";
}

TEST(UiHoldKey, AKeyPressedByTheKeyboardToo) {
    // The keyboard and the on-screen key share one key: the first release lets it go, as two
    // keyboard keys of the same name would.
    SceneHarness h(kKeys);
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frame();
    plat::Input::pushKey("space", true);
    h.frame();
    EXPECT_TRUE(plat::Input::keyDown("space"));
    SceneHarness::press(1180, 620);
    h.frames(2);
    EXPECT_FALSE(plat::Input::keyDown("space")) << "already held: no second key-down";
    EXPECT_TRUE(plat::Input::key("space"));
}

}  // namespace
