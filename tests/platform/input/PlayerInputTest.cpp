// Named input actions read the pointer, mouse and first touch alike.
#include <gtest/gtest.h>

#include "platform/input/PlayerInput.h"
#include "support/SceneHarness.h"

namespace {

// Minimal scene for the tests below: one object whose PlayerInput names a position action and a
// press action. The tests push pointer events through the harness, run a frame so that the
// component takes them in, then read the actions by name.
const char* kScene = R"({"objects": [{"name": "Input", "components": [{"type": "PlayerInput", "actions": [
    {"name": "MousePosition", "binding": "pointer/position"}, {"name": "Mouse", "binding": "pointer/press"}]}]}]})";

struct Reads {
    bool pressed, released, held;
};

// Takes a snapshot by value of the current frame's answers, so it has to be called again after
// each h.frame().
Reads reads(const plat::InputAction& a) { return {a.wasPressedThisFrame(), a.wasReleasedThisFrame(), a.isPressed()}; }

TEST(PlayerInput, ActionsFollowAPressDragAndReleaseOfMouseOrFinger) {
    SceneHarness h(kScene);
    ASSERT_TRUE(h.loaded()) << h.error();
    auto* input = h.get<plat::PlayerInput>("Input");
    const plat::InputAction* pos = input->findAction("MousePosition");
    const plat::InputAction* press = input->findAction("Mouse");
    ASSERT_TRUE(pos && press);
    // A name the scene does not declare gives null, which is why pos and press are asserted before
    // they are dereferenced.
    EXPECT_EQ(input->findAction("Jump"), nullptr);

    // Events go in with y measured from the top and are read back from the bottom: 620 comes out
    // as 100 and 500 as 220, which fits a screen 720 high.
    SceneHarness::press(100, 620);
    h.frame();
    EXPECT_EQ(pos->readValue(), plat::Vec2(100, 100)) << "screen pixels, bottom-left origin";
    EXPECT_TRUE(reads(*press).pressed && reads(*press).held && !reads(*press).released);
    EXPECT_FALSE(pos->wasPressedThisFrame()) << "a value action is no button";

    plat::Input::pushPointerMove(300, 500);
    h.frame();
    EXPECT_EQ(pos->readValue(), plat::Vec2(300, 220));
    EXPECT_TRUE(!reads(*press).pressed && reads(*press).held);

    SceneHarness::release(300, 500);
    h.frame();
    EXPECT_TRUE(reads(*press).released && !reads(*press).held);
    h.frame();
    EXPECT_FALSE(reads(*press).released) << "a release lasts one frame";

    // A finger is the pointer too, as the program feeds it (pointer events from the first finger).
    SceneHarness::press(640, 360);
    // Both events arrive before the next frame, so the press must be remembered even though the
    // button is already up when the frame runs.
    SceneHarness::release(640, 360);
    h.frame();
    EXPECT_TRUE(reads(*press).pressed && reads(*press).released) << "a tap inside one frame shows both";
}

TEST(PlayerInput, AnUnknownBindingRefusesTheScene) {
    // Loading itself must fail, and the error must name the offending field by its path.
    SceneHarness h(R"({"objects": [{"name": "Input", "components": [{"type": "PlayerInput", "actions": [
        {"name": "Mouse", "binding": "joystick/fire"}]}]}]})");
    EXPECT_FALSE(h.loaded());
    EXPECT_NE(h.error().find("/binding"), std::string::npos) << h.error();
}

}  // namespace
