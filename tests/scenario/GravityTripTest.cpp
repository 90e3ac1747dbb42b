// Gravity switched off in the arena stays in the arena. A player floats the bodies there with the
// gravity button, goes home and opens the sandbox (gravity_trip.jsonl, finger presses fed to the
// frames the way the program feeds them), lifts a crate there and lets go: it falls.
#include <gtest/gtest.h>

#include "app/Replay.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "scenario/ArenaRun.h"
#include "support/SceneHarness.h"

namespace {

bool showing(const plat::Scene* scene, const char* file) { return scene && scene->name().ends_with(file); }

// Replay pixels (top-left origin) of a world point in the scene on screen.
plat::Vec2 pixelsOf(const plat::Scene& scene, plat::Vec3 world) {
    const plat::Vec3 s = scene.mainCamera()->worldToScreen(world);
    return {s.x, 720 - s.y};
}

}  // namespace

TEST(GravityTrip, GravitySwitchedOffInTheArenaLeavesTheSandboxWithItsOwnWeight) {
    SceneHarness h(R"({"objects": []})");
    plat::Engine& engine = plat::Engine::instance();
    std::string error;
    ASSERT_TRUE(engine.init(error)) << error;
    ASSERT_TRUE(engine.loadSceneNow(0, error)) << error;
    Replay replay;
    ASSERT_TRUE(replay.load(kReplayDir + "gravity_trip.jsonl", error)) << error;
    bool floated = false;
    const double end = replay.lastEventTime() + 1.0;
    while (plat::Time::realtimeSinceStartup() < end) {
        replay.feed(plat::Time::realtimeSinceStartup() + SceneHarness::kFrame, engine.scene());
        h.frame();
        plat::Scene* scene = engine.scene();
        if (showing(scene, "arena.json") && scene->physics().gravity().y == 0) floated = true;
    }
    ASSERT_TRUE(floated) << "the gravity button did not float the arena's bodies";
    plat::Scene* sandbox = engine.scene();
    ASSERT_TRUE(showing(sandbox, "sandbox.json")) << "the trip ended in " << (sandbox ? sandbox->name() : "no scene");
    EXPECT_EQ(sandbox->physics().gravity(), plat::PhysicsWorld::kEarthGravity);

    // A finger lifts the tall crate off the one it stands on by two units, holds it there a moment and
    // lets go.
    plat::SceneObject* crate = sandbox->find("CrateTall");
    ASSERT_NE(crate, nullptr);
    const plat::Vec3 rest = crate->transform().position();
    const plat::Vec2 from = pixelsOf(*sandbox, rest), to = pixelsOf(*sandbox, rest + plat::Vec3{0, 2, 0});
    SceneHarness::press(from.x, from.y);
    h.frame();
    for (int step = 1; step <= 10; ++step) {
        const plat::Vec2 at = from + (to - from) * (static_cast<float>(step) / 10);
        plat::Input::pushPointerMove(at.x, at.y);
        h.frame();
    }
    h.frames(10);
    const float lifted = crate->transform().position().y;
    ASSERT_GT(lifted, rest.y + 1.5f) << "the finger did not lift the crate";
    SceneHarness::release(to.x, to.y);
    h.runFor(1.0);
    EXPECT_LT(crate->transform().position().y, lifted - 1.2f) << "the crate floats where it was let go";
}
