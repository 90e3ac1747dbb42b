// Line renderers (solid and dotted) and camera rigs: the view eases between rigs, follows a
// transform inside its box, and the pointer's world point goes through the camera where it stands.
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/CameraRig.h"
#include "platform/render/LineRenderer.h"
#include "support/SceneHarness.h"

namespace {

// Checks line geometry and camera motion against worked numbers. The line test needs a camera only
// to turn world units into pixels. The rig test is one timeline over a single scene: settle on the
// idle rig, enable the follow rig with its higher priority, blend for a second, then track, clamp
// and lose the target. Each phase starts from the camera position the last one left, so the steps
// can't be reordered.
TEST(LineRenderer, DotsKeepTheirSpacingAcrossCornersAndSolidLinesAreBands) {
    plat::LineRenderer line;
    line.dotSpacing = 1;
    line.positions = {{0, 0, 0}, {1.5f, 0, 0}, {1.5f, 2.5f, 0}};
    const std::vector<plat::Vec2> dots = line.dotCentres();
    // Spacing is measured along the path, not restarted at each point: the dot at distance 2 lies
    // 0.5 past the corner at 1.5, so it lands on (1.5, 0.5). The path is 4 long, which puts the
    // fifth dot exactly on its end.
    const std::vector<plat::Vec2> expected = {{0, 0}, {1, 0}, {1.5f, 0.5f}, {1.5f, 1.5f}, {1.5f, 2.5f}};
    ASSERT_EQ(dots.size(), expected.size());
    for (size_t i = 0; i < dots.size(); ++i) {
        EXPECT_NEAR(dots[i].x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(dots[i].y, expected[i].y, 1e-5f) << i;
    }
    line.setPosition(5, {9, 9, 0});
    EXPECT_EQ(line.positionCount(), 6) << "setting past the end grows the list";
    // A negative index is ignored and leaves the count alone.
    line.setPosition(-1, {1, 1, 0});
    EXPECT_EQ(line.positionCount(), 6);

    SceneHarness h(R"({"objects": [{"name": "Cam", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5}]}]})");
    plat::Camera* cam = h.get<plat::Camera>("Cam");
    plat::LineRenderer band;
    band.width = 0.2f;
    band.positions = {{0, 0, 0}, {2, 0, 0}};
    std::vector<plat::Vec2> tris;
    band.screenTriangles(*cam, tris);
    ASSERT_EQ(tris.size(), 6u) << "one segment, two triangles";
    EXPECT_NEAR(tris[0].x, 640, 1e-3f);
    EXPECT_NEAR(tris[1].x, 640 + 2 * 72, 1e-3f) << "72 pixels per unit at size 5 on 720 rows";
    // Half the width of 0.2 is 0.1 units, or 7.2 pixels from the centre row 360. The absolute
    // value leaves open which side of the band comes first.
    EXPECT_NEAR(std::abs(tris[0].y - 360), 0.1f * 72, 1e-3f);
    // The list still holds six points from the call before, so this also shows that a line of no
    // width clears the output.
    band.width = 0;
    band.screenTriangles(*cam, tris);
    EXPECT_TRUE(tris.empty());
}

const char* kRigScene = R"({"objects": [
  {"name": "Cam", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5},
     {"type": "CameraBrain", "rigs": ["Idle", "Follow"], "blendTime": 1}]},
  {"name": "Idle", "position": [0, 1, 0], "components": [{"type": "CameraRig", "orthographicSize": 6}]},
  {"name": "Follow", "components": [{"type": "CameraRig", "enabled": false, "orthographicSize": 4, "priority": 1,
     "minPosition": [0, 1], "maxPosition": [20, 1]}]},
  {"name": "Ball", "position": [-5, 3, 0]}
]})";

TEST(CameraRig, TheViewEasesToTheFollowRigAndKeepsItsTargetInsideTheBox) {
    SceneHarness h(kRigScene);
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frame();
    plat::SceneObject* cam = h.object("Cam");
    EXPECT_EQ(cam->transform().position(), plat::Vec3(0, 1, -10)) << "the first rig is taken at once";
    EXPECT_EQ(h.get<plat::Camera>("Cam")->orthographicSize, 6);

    auto* follow = h.get<plat::CameraRig>("Follow");
    follow->follow(&h.object("Ball")->transform());
    follow->setEnabled(true);
    // The ball at (-5, 3) is clamped to x 0..20 and y 1..1. Equal y limits pin the height, so only
    // x can follow the ball.
    EXPECT_EQ(follow->desiredPosition(), plat::Vec2(0, 1)) << "held inside its box";
    h.object("Ball")->transform().setPosition({8, 3, 0});
    h.runFor(0.5, 0.05f);
    const plat::Vec3 mid = cam->transform().position();
    EXPECT_GT(mid.x, 2);
    // The idle rig stands at x 0 and the target at 8, so the middle is about 4; the wide bounds
    // don't tie the test to one easing curve.
    EXPECT_LT(mid.x, 6) << "half way through the blend, between the two rigs";
    EXPECT_EQ(mid.z, -10) << "depth is the camera's own";
    // Brings the total to 1.1 seconds, past the blend time of 1, so the exact position and size
    // can be expected.
    h.runFor(0.6, 0.05f);
    EXPECT_EQ(cam->transform().position(), plat::Vec3(8, 1, -10));
    EXPECT_EQ(h.get<plat::Camera>("Cam")->orthographicSize, 4);

    // The pointer's world point goes through the camera where it now stands.
    const plat::Vec3 w = h.get<plat::Camera>("Cam")->screenToWorld({640 + 90, 360, 0});
    EXPECT_NEAR(w.x, 8 + 1, 1e-4f) << "90 pixels at 90 pixels per unit";
    EXPECT_EQ(w.z, -10);

    // 30 is beyond the box's limit of 20. A single frame is enough because no blend is running any
    // more.
    h.object("Ball")->transform().setPosition({30, 3, 0});
    h.frame();
    EXPECT_EQ(cam->transform().position().x, 20) << "after the blend the view sticks to the rig";
    // The rig is never told to stop following; it has to notice by itself that the target is gone.
    h.scene().destroy(h.object("Ball"));
    h.frame();
    EXPECT_FALSE(follow->isFollowing());
    h.frame();
    EXPECT_EQ(cam->transform().position().x, 0) << "a rig whose target is gone stands at its own place, in its box";
}

}  // namespace
