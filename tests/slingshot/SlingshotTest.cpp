// The slingshot driven by pointer presses: bringing the projectiles, the clamped pull, the bands,
// the launch impulse, the snap-back, the sounds and the view switch.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/CameraRig.h"
#include "platform/render/LineRenderer.h"
#include "slingshot/AngryBird.h"
#include "platform/ui/UiImage.h"
#include "slingshot/GameMagers.h"
#include "slingshot/IconHandler.h"
#include "slingshot/InputManager.h"
#include "slingshot/SlinigShotArea.h"
#include "slingshot/SlingshotFixture.h"
#include "slingshot/SlyingShootHandler.h"

namespace {

// A loaded slingshot scene with the gestures the tests share. A gesture needs a projectile on the
// pouch, so the tests call waitForBird before each one.
struct Sling {
    // A target no shot can end the level with: these tests watch the slingshot, not the level.
    SceneHarness h{slingshotFixture(R"(, "_maxHealth": 1000)")};
    SlyingShootHandler* sling() { return h.get<SlyingShootHandler>("Sling"); }
    // Waits until a projectile sits on the pouch; returns the seconds that took.
    double waitForBird() {
        // The loop gives up after 5 s of game time, so a projectile that never comes gives a wait
        // of about 5, far outside the ranges checked. If one already sits there, the result is 0.
        const double start = plat::Time::time();
        while (!sling()->birdOnSlingshot() && plat::Time::time() - start < 5) h.frame();
        return plat::Time::time() - start;
    }
    // Presses on the pouch, drags to (dx, dy) screen pixels away from it, and lets go.
    void pull(float dx, float dy) {
        // Press, drag and release each get a frame of their own, so the slingshot handles them one
        // after another. Screen y grows downwards: a pull of (-100, 40) goes to the lower left and
        // shoots to the upper right.
        SceneHarness::press(kPouchX, kPouchY);
        h.frame();
        plat::Input::pushPointerMove(kPouchX + dx, kPouchY + dy);
        h.frame();
        SceneHarness::release(kPouchX + dx, kPouchY + dy);
        h.frame();
    }
};

TEST(SlyingShootHandler, BringsTheTemplatesFromTheHighestIndexDownAfterTheirFiguresHop) {
    Sling s;
    ASSERT_TRUE(s.h.loaded()) << s.h.error();
    EXPECT_FALSE(s.h.get<plat::LineRenderer>("Sling/Left")->enabled()) << "bands hidden until a projectile arrives";
    EXPECT_NEAR(s.waitForBird(), 0.4 + 1.0 / 60, 0.02);
    EXPECT_FALSE(s.h.object("Sling/F2")->activeSelf()) << "the first figure has gone onto the pouch";
    EXPECT_TRUE(s.h.object("Sling/F1")->activeSelf());
    // The name is taken before the first pull, and the loop adds the two that follow, which makes
    // three names but only two waits.
    std::vector<std::string> order{s.sling()->projectile()->gameObject()->name};
    EXPECT_TRUE(plat::Log::contains("angieBirdCount ==    2"));
    EXPECT_TRUE(s.h.get<plat::LineRenderer>("Sling/Left")->enabled());

    std::vector<double> waits;
    for (int shot = 0; shot < 3; ++shot) {
        s.pull(-100, 40);
        if (shot == 2) break;
        // This run uses up the pause between a shot and the next figure's start. The waits
        // measured after it therefore cover just the hop, 0.4 s or 0.49 s, and one frame.
        s.h.runFor(2);
        waits.push_back(s.waitForBird());
        order.push_back(s.sling()->projectile()->gameObject()->name);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Twins", "Bruiser", "Ball"}));
    ASSERT_EQ(waits.size(), 2u);
    EXPECT_NEAR(waits[0], 0.4 + 1.0 / 60, 0.03);
    EXPECT_NEAR(waits[1], 0.49 + 1.0 / 60, 0.03) << "the third figure waits longer";
    s.h.runFor(2.5);
    EXPECT_FALSE(s.sling()->birdOnSlingshot()) << "no fourth projectile";
    EXPECT_EQ(GameMagers::instance->_usedNumberOfShots, 3);
}

TEST(SlyingShootHandler, APullPastTheLimitIsClampedAndLaunchesWithTenTimesThePull) {
    Sling s;
    s.waitForBird();
    AngryBird* bird = s.sling()->projectile();
    auto* body = bird->gameObject()->getComponent<plat::RigidBody>();
    auto* audio = s.h.get<plat::AudioSource>("Sling");
    SceneHarness::press(kPouchX, kPouchY);
    s.h.frame();
    EXPECT_TRUE(s.h.get<plat::CameraRig>("Follow")->enabled()) << "the view follows the projectile from the press on";
    EXPECT_FALSE(s.h.get<plat::CameraRig>("Idle")->enabled());
    EXPECT_EQ(audio->clip.path, "sounds/stretch.wav");
    // 8 units to the lower left: clamped to 3.5 along the same line.
    plat::Input::pushPointerMove(kPouchX - 8 * 0.6f * kPixelsPerUnit, kPouchY + 8 * 0.8f * kPixelsPerUnit);
    s.h.frame();
    const plat::Vec2 pouch = s.sling()->pouchPoint();
    // The offset (0.6, 0.8) has length 1, so a pull cut to 3.5 moves the pouch by 2.1 and 2.8:
    // from its rest at (-5, 2) to (-7.1, -0.8).
    EXPECT_NEAR(pouch.x, -5 - 3.5f * 0.6f, 1e-3f);
    EXPECT_NEAR(pouch.y, 2 - 3.5f * 0.8f, 1e-3f);
    const auto* left = s.h.get<plat::LineRenderer>("Sling/Left");
    EXPECT_EQ(left->positions[0].xy(), pouch) << "the band follows the clamped pouch";
    EXPECT_NEAR(left->positions[1].x, -5.4f, 1e-5f);
    const plat::Vec3 held = bird->transform().position();
    // The projectile is held 0.4 units from the pouch along the launch direction: -7.1 + 0.24 =
    // -6.86. It is also turned to face that way, at about 53 degrees.
    EXPECT_NEAR(held.x, pouch.x + 0.6f * 0.4f, 1e-3f) << "the projectile sits in front of the pouch";
    EXPECT_NEAR(bird->transform().rotation(), plat::angleDeg({0.6f, 0.8f}), 0.01f);

    // The release is reported at (0, 0), far from the dragged point, yet the speeds below are
    // those of the clamped pull. The position of the release itself must not change the shot.
    SceneHarness::release(0, 0);
    s.h.frame();
    EXPECT_TRUE(bird->hasBeenLaunched());
    EXPECT_TRUE(audio->clip.path == "sounds/launch_1.wav" || audio->clip.path == "sounds/launch_2.wav");
    EXPECT_EQ(audio->playCount(), 2) << "the pull and the launch";
    // The velocity is read after a further 0.02 s frame, so that physics has taken the impulse in.
    // That frame also lets gravity act, hence the wider tolerance on y.
    s.h.frame(0.02f);
    const plat::Vec2 v = body->velocity();
    // With a mass of 1 this would be 35 m/s, split into 21 across and 28 up. Dividing by the
    // body's own mass keeps the check valid for other masses.
    const float speed = 35.0f / body->mass;  // impulse (5 + 5) x 3.5, over the mass
    EXPECT_NEAR(v.x, speed * 0.6f, 0.05f);
    EXPECT_NEAR(v.y, speed * 0.8f, 0.4f) << "less a step or two of gravity";
    EXPECT_EQ(GameMagers::instance->_usedNumberOfShots, 1);
    EXPECT_EQ(s.h.get<plat::UiImage>("Canvas/Shots/I0")->color, s.h.get<IconHandler>("Canvas/Shots")->_usedColor);
    s.h.runFor(0.5);
    EXPECT_GT(s.h.get<plat::LineRenderer>("Sling/Trail")->positionCount(), 10) << "the shot leaves its dotted path";
    EXPECT_NEAR(s.h.object("Sling/Elastic")->transform().position().x, -5, 1e-4f) << "the bands snapped back";
}

TEST(SlyingShootHandler, AReleaseAtTheCentreDropsTheProjectileAndATapReusesTheLastDirection) {
    Sling s;
    s.waitForBird();
    // The pointer is kept from before the pull, because the slingshot moves on to other
    // projectiles while this one is still being checked.
    AngryBird* first = s.sling()->projectile();
    s.pull(0, 0);
    EXPECT_TRUE(first->hasBeenLaunched());
    EXPECT_EQ(s.sling()->direction(), plat::Vec2(0, 0));
    s.h.frame(0.02f);
    const plat::Vec2 v = first->gameObject()->getComponent<plat::RigidBody>()->velocity();
    EXPECT_NEAR(v.x, 0, 0.05f) << "only the twin's hinge tugs it sideways";
    EXPECT_LT(v.y, -0.1f) << "a zero impulse: it falls from the pouch";

    s.h.runFor(2);
    s.waitForBird();
    AngryBird* second = s.sling()->projectile();
    // The direction points from the pouch back to the centre, so a drag to the left gives +2. Two
    // units are under the limit of 3.5, so nothing is clamped.
    s.pull(-144, 0);  // 2 units straight back
    EXPECT_NEAR(s.sling()->direction().x, 2, 1e-3f);
    s.h.runFor(2);
    s.waitForBird();
    AngryBird* third = s.sling()->projectile();
    // The tap below proves something only if a new projectile has replaced the one just shot.
    ASSERT_NE(third, second);
    // The press uses a fixed screen position, which lies over the pouch only once the view is back
    // at rest.
    s.h.runFor(0.3);  // the view eases back from following the last shot
    // No frame runs between the two events and no move is sent, so this gesture has no drag from
    // which to take a new direction.
    SceneHarness::press(kPouchX, kPouchY);
    SceneHarness::release(kPouchX, kPouchY);
    s.h.frame();
    EXPECT_TRUE(third->hasBeenLaunched()) << "press and release in one frame";
    EXPECT_NEAR(s.sling()->direction().x, 2, 1e-3f) << "with the direction of the previous drag";
}

TEST(AngryBird, OnlyTheFirstContactPlaysItsSoundAndThePartsCollideAfterATenth) {
    Sling s;
    s.waitForBird();
    // A negative dy drags upwards on the screen, so the shot goes down to the right and soon meets
    // something to hit.
    s.pull(-100, -60);
    AngryBird* bird = s.sling()->projectile();
    auto* audio = bird->gameObject()->getComponent<plat::AudioSource>();
    // The first look comes 0.05 s after the release, before the 0.1 s mark, and the second at
    // about 0.15 s, past it.
    s.h.runFor(0.05);
    auto* part = bird->gameObject()->findChild("Buddy")->getComponent<plat::PolygonCollider>();
    EXPECT_FALSE(part->enabled()) << "the twin's part waits 0.1 s";
    s.h.runFor(0.1);
    EXPECT_TRUE(part->enabled());
    s.h.runFor(3);
    EXPECT_FALSE(bird->enabled()) << "after its first contact it is a plain body";
    EXPECT_EQ(audio->playCount(), 1) << "bounces and rolls play nothing more";
    EXPECT_EQ(audio->clip.path, "sounds/hit.wav");
    // Only the script is switched off at the contact. The body has to stay, or the projectile
    // would stop moving as a physical object.
    EXPECT_NE(bird->gameObject()->getComponent<plat::RigidBody>(), nullptr);
}

}  // namespace
