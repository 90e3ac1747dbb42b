// The sandbox camera's pan within its box, and the pinch's limits.
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "sandbox/CameraDragger.h"
#include "sandbox/PinchToZoomAndShrink.h"
#include "support/SceneHarness.h"

namespace {

// 72 pixels per unit; the camera starts at depth -5 so that a written -10 shows.
const char* kCameraScene = R"({"objects": [
    {"name": "Cam", "position": [0, 0, -5], "components": [{"type": "Camera", "orthographicSize": 5}]},
    {"name": "Tools", "components": [{"type": "CameraDragger", "x_F": 2, "y_F": 3, "Min_x_F": 4, "Min_y_F": -3}]}]})";

TEST(CameraDragger, KeepsTheGrabbedPointUnderTheFingerInsideTheBoxWithTheLeftBoundNegated) {
    struct Row {
        const char* name;
        float dxPx, dyPx;  // finger travel on screen (SDL pixels, y down)
        plat::Vec3 camera;
    };
    // The camera moves against the finger at 72 px per unit: -72 px takes it to x 1, while 720 px
    // down the screen would raise it by 10 units, so it stops at y_F, 3. Rows that hit a bound
    // expect depth -10; the drag inside the box keeps -5.
    const Row rows[] = {
        {"inside the box: moves by the drag, depth untouched", -72, 0, {1, 0, -5}},
        {"past the right bound", -720, 0, {2, 0, -10}},
        {"past the left bound: -Min_x_F", 720, 0, {-4, 0, -10}},
        {"past the top", 0, 720, {0, 3, -10}},
        {"past the bottom: Min_y_F as it is", 0, -720, {0, -3, -10}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A new scene per row starts the drag with the camera at (0, 0, -5); otherwise one row's
        // end position would carry over into the next.
        SceneHarness h(kCameraScene);
        ASSERT_TRUE(h.loaded()) << h.error();
        h.frame();
        // Dragging is off until this call, as the next test shows.
        h.get<CameraDragger>("Tools")->moveCamera();
        SceneHarness::press(640, 360);
        h.frame();
        plat::Input::pushPointerMove(640 + r.dxPx, 360 + r.dyPx);
        // The finger rests during the second frame, so the camera must also hold its place once it
        // has moved.
        h.frames(2);
        SceneHarness::release(640 + r.dxPx, 360 + r.dyPx);
        h.frame();
        const plat::Vec3 p = h.object("Cam")->transform().position();
        EXPECT_NEAR(p.x, r.camera.x, 1e-4f);
        EXPECT_NEAR(p.y, r.camera.y, 1e-4f);
        EXPECT_EQ(p.z, r.camera.z);
    }
}

TEST(CameraDragger, DoesNothingWhileOffAndAPressReleasedInTheSameFrameStartsNoDrag) {
    SceneHarness h(kCameraScene);
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frame();
    SceneHarness::press(640, 360);
    h.frame();
    plat::Input::pushPointerMove(500, 360);
    h.frame();
    EXPECT_EQ(h.object("Cam")->transform().position().x, 0) << "mode off";
    SceneHarness::release(500, 360);
    h.frame();
    h.get<CameraDragger>("Tools")->moveCamera();
    SceneHarness::press(640, 360);
    // Both events go in before one frame runs. The 140 px move that follows would be worth about
    // 1.94 units, inside the right bound of 2, so an x of 0 cannot come from the clamp.
    SceneHarness::release(640, 360);
    h.frame();
    plat::Input::pushPointerMove(500, 360);
    h.frames(2);
    EXPECT_EQ(h.object("Cam")->transform().position().x, 0);
}

// A panel that the pinch scales, pressed with the mouse; a second finger then opens or closes.
struct PinchScene {
    SceneHarness h{R"({"objects": [{"name": "Canvas", "components": [{"type": "RectTransform", "stretch": true,
        "size": [0, 0]}], "children": [{"name": "Card", "components": [{"type": "RectTransform", "size": [300, 200]},
        {"type": "PinchToZoomAndShrink", "minScale": 0.9, "maxScale": 1.1}]}]}]})"};
    float spread = 100;
    PinchScene() {
        h.frame(0.02f);
        SceneHarness::press(640, 360);
        h.frame(0.02f);
        // This frame is the first one counted, so the scale has already grown to 1.04 when the
        // constructor ends.
        plat::Input::pushFinger(0, 0, 640 + spread, 360);
        h.frame(0.02f);
    }
    PinchToZoomAndShrink* pinch() { return h.get<PinchToZoomAndShrink>("Canvas/Card"); }
    // Moves the second finger by this many pixels, positive to open, and runs one 0.02 s frame, so
    // a call changes the scale by 0.04 or not at all, however far the finger goes.
    void step(float by) {
        spread += by;
        plat::Input::pushFinger(0, 1, 640 + spread, 360);
        h.frame(0.02f);
    }
};

TEST(PinchToZoomAndShrink, ChangesAtAConstantRateAndStopsPastItsLimits) {
    PinchScene s;
    // The first counted frame compares with 0: it always grows by one step of 0.02 s x 2.
    EXPECT_NEAR(s.pinch()->currentScale(), 1.04f, 1e-5f);
    s.step(-1);
    EXPECT_NEAR(s.pinch()->currentScale(), 1.0f, 1e-5f) << "closing, however little";
    for (int i = 0; i < 3; ++i) s.step(-10);
    EXPECT_NEAR(s.pinch()->currentScale(), 0.88f, 1e-5f) << "0.92 is not below 0.9: one more step takes it below";
    s.step(-10);
    s.step(-10);
    EXPECT_NEAR(s.pinch()->currentScale(), 0.88f, 1e-5f) << "below the minimum, closing is ignored";
    // Six steps lead from 0.88 to 1.12, because 1.08 is still under 1.1 and lets one more through;
    // the other four change nothing.
    for (int i = 0; i < 10; ++i) s.step(40);
    EXPECT_NEAR(s.pinch()->currentScale(), 1.12f, 1e-5f) << "growing stops once 1.1 is reached or passed";
    EXPECT_NEAR(s.h.object("Canvas/Card")->transform().localScale().x, 1.12f, 1e-5f);
}

}  // namespace
