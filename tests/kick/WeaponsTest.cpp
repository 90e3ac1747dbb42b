// Thrown weapons, rockets, guns and explosives against the fixture arena, with the real templates.
#include <gtest/gtest.h>

#include "kick/ArenaFixture.h"
#include "kick/Bullets.h"
#include "kick/InstaniateWeapon.h"
#include "kick/LImonka.h"
#include "kick/PlayerKick.h"
#include "kick/ShootGun.h"
#include "kick/WeaponKick.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"

namespace {

plat::SaveStore& store() { return plat::SaveStore::shared(); }

// A failed load is reported with EXPECT and an empty template is returned, since gtest's ASSERT
// macros cannot be used in a function that returns a value.
plat::Template load(const std::string& file) {
    plat::Template t;
    std::string error;
    EXPECT_TRUE(plat::SceneLoader::loadTemplate(file, t, error)) << error;
    return t;
}

// The name must match exactly. Each comparison adds 0 or 1 to the count.
int countNamed(plat::Scene& scene, const std::string& name) {
    int n = 0;
    scene.forEachObject([&](plat::SceneObject& o) { n += o.name == name; });
    return n;
}

TEST(ThrownWeapon, TurnsByTheSideItComesFromAndPaysItsCoinsPerPartItEnters) {
    struct Case {
        const char* file;
        float x;
        float rotation;
        int coinsPerPart;
    };
    // The knife comes from both sides to show both angles: 0 from the right and 90 from the left.
    // The rocket repeats the right side with a different price per part.
    for (const Case& c : {Case{"templates/knife.json", 6, 0, 5}, Case{"templates/knife.json", -6, 90, 5},
                          Case{"templates/rocket.json", 6, 0, 20}}) {
        SceneHarness h(arenaFixture());
        h.frame();
        plat::SceneObject* w = h.scene().spawn(load(c.file), {c.x, 3.2f, 0}, 0);
        h.frames(2);
        EXPECT_FLOAT_EQ(w->transform().localRotation(), c.rotation) << c.file << " from x " << c.x;
        h.runFor(2.0);
        const int money = store().getInt("money");
        EXPECT_GT(money, 0) << c.file;
        // How many parts a weapon enters depends on its flight, so the sum is checked as a
        // multiple: a knife may pay 5 or 10, but 12 would mean a part was paid wrongly.
        EXPECT_EQ(money % c.coinsPerPart, 0) << c.file << ": paid " << money;
        EXPECT_EQ(store().getInt("+moneyOnGame"), money);
        EXPECT_LT(PlayerKick::instance->Health(), 100);
    }
}

TEST(ThrownWeapon, APlainWeaponSticksAndGoesAfterFiveSecondsARocketAfterOne) {
    SceneHarness h(arenaFixture());
    h.frame();
    plat::SceneObject* knife = h.scene().spawn(load("templates/knife.json"), {5, 3, 0}, 0);
    plat::SceneObject* rocket = h.scene().spawn(load("templates/rocket.json"), {-5, 3, 0}, 0);
    // The raw pointers say nothing once an object is destroyed, so the references are what tell
    // whether it still lives. The knife is used through its raw pointer only after its reference
    // has been asserted.
    plat::Ref<plat::SceneObject> k(knife), r(rocket);
    // This is long enough for the flight plus the rocket's one second, yet well short of the
    // knife's five. The later run brings the total to 7.5 s, past the knife's end as well.
    h.runFor(2.5);
    ASSERT_TRUE(k);
    EXPECT_EQ(knife->transform().parent(), h.object("Target/Torso")) << "stuck in the target";
    EXPECT_FALSE(knife->getComponent<WeaponKick>()->isMove);
    EXPECT_FALSE(r) << "a rocket is gone a second after its hit";
    h.runFor(5);
    EXPECT_FALSE(k);
}

TEST(ThrownWeapon, TheHammersSolidHeadSwitchesOffAfterItsShoveAndItsHitTriggerStaysOn) {
    SceneHarness h(arenaFixture());
    h.frame();
    plat::SceneObject* hammer = h.scene().spawn(load("templates/hammer.json"), {6, 3.2f, 0}, 0);
    h.runFor(1.5);
    ASSERT_TRUE(plat::Ref<plat::SceneObject>(hammer));
    const plat::BoxCollider* trigger = nullptr;
    const plat::BoxCollider* head = nullptr;
    // The hammer carries two box colliders of the same type, so the trigger flag is the way to
    // tell the one that pays from the solid one that shoves.
    for (const plat::BoxCollider* box : hammer->getComponents<plat::BoxCollider>())
        (box->isTrigger ? trigger : head) = box;
    ASSERT_TRUE(trigger && head);
    EXPECT_FALSE(head->enabled()) << "the head shoves only for a moment";
    EXPECT_TRUE(trigger->enabled()) << "a hammer whose trigger is off never pays again";
    EXPECT_GT(store().getInt("money"), 0);
}

TEST(ThrownWeapon, LeavesExactlyOneMarkAtGroundLevelWhereItTouchedAWall) {
    // The extra object's text begins with a comma because it is appended to the fixture's own
    // object list. The post is 0.2 wide at x 3, so a knife flying in from x 6 meets its right face
    // at 3.1.
    SceneHarness h(arenaFixture(R"(, {"name": "Post", "tag": "wall", "position": [3, 3], "components": [{"type": "BoxCollider", "size": [0.2, 3]}]})"));
    h.frame();
    h.scene().spawn(load("templates/knife.json"), {6, 3, 0}, 0);
    h.runFor(2);
    // This has to be an ASSERT: with no mark in the scene the loop below would compare nothing and
    // still pass.
    ASSERT_EQ(countNamed(h.scene(), "Scorch"), 1);
    h.scene().forEachObject([](plat::SceneObject& o) {
        if (o.name == "Scorch") {
            // The knife hits the post at about height 3, but the mark is put on the ground, so
            // just its x follows the point of contact.
            EXPECT_EQ(o.transform().position().y, 0);
            EXPECT_NEAR(o.transform().position().x, 3.3f, 0.5f);
        }
    });
}

TEST(Gun, FiresItsBulletsPerShotWithOneRoundAndReloadsAfterItsTime) {
    // With no spread and a bullet speed of 16, the velocity can be checked exactly. One round and
    // ten seconds between shots keep a second volley out of the first count.
    SceneHarness h(arenaFixture(R"(, {"name": "Gun", "position": [-4, 3], "components": [
        {"type": "ShootGun", "bullet": "templates/pellet.json", "startTimeBtwShots": 10, "ammo": 1, "realoadTime": 2,
         "spread": 0, "bulletSpread": 16, "bulletSpab": 4}]})"));
    h.frames(2);
    EXPECT_EQ(countNamed(h.scene(), "Pellet"), 5) << "bulletSpab 4 fires five";
    h.scene().forEachObject([](plat::SceneObject& o) {
        if (o.name != "Pellet") return;
        const plat::Vec2 v = o.getComponent<plat::RigidBody>()->velocity();
        EXPECT_NEAR(v.x, -16, 1e-3f) << "no spread: straight to the gun's left";
        EXPECT_NEAR(v.y, 0, 1e-3f);
    });
    // This wait stays below the reload time of 2 s, so pellets of a new volley are not expected to
    // hide that the first five are gone.
    h.runFor(1.9);
    EXPECT_EQ(countNamed(h.scene(), "Pellet"), 0) << "pellets end with their lifetime";
}

TEST(Gun, ABulletThatReachesThePartPaysThenDamages) {
    // One round and a reload of 100 s leave a single bullet for the whole test, so the 2 coins and
    // the 4 points of damage, 100 - 4 = 96, belong to one hit.
    SceneHarness h(arenaFixture(R"(, {"name": "Shooter", "position": [-4, 3], "rotation": 180, "components": [
        {"type": "ShoutScript", "bullet": "templates/bullet.json", "startTimeBtwShots": 10, "ammo": 1, "realoadTime": 100}]})"));
    h.runFor(1.0);
    EXPECT_EQ(store().getInt("money"), 2) << "one bullet, one part";
    EXPECT_FLOAT_EQ(PlayerKick::instance->Health(), 96);
    // The log is searched for these texts exactly as the gun writes them, including the double
    // space before the 0.
    EXPECT_TRUE(plat::Log::contains("число пуль ==  0"));
    EXPECT_TRUE(plat::Log::contains("Coruntinue"));
}

TEST(Explosives, TheBombHurtsAndPaysPerTargetColliderInItsRadiusAndVanishes) {
    SceneHarness h(arenaFixture());
    h.frame();
    plat::SceneObject* bomb = h.scene().spawn(load("templates/bomb.json"), {0.6f, 3.2f, 0}, 0);
    plat::Ref<plat::SceneObject> b(bomb);
    // Without gravity the bomb stays at the height where it was placed, so the same three parts
    // are in its radius when it goes off. They pay 3 * 6 = 18 and cost 36 health.
    bomb->getComponent<plat::RigidBody>()->setGravityScale(0);
    h.runFor(2.3);
    EXPECT_TRUE(plat::Log::contains("Expolison"));
    EXPECT_EQ(store().getInt("money"), 3 * 6) << "three parts in the radius";
    EXPECT_FLOAT_EQ(PlayerKick::instance->Health(), 100 - 3 * 12);
    h.runFor(0.7);
    EXPECT_FALSE(b);
}

TEST(Explosives, ThePushBombOnlyPushesAndTheGrenadeThrowsFourFragmentsPerBody) {
    SceneHarness h(arenaFixture(R"(, {"name": "Crate", "position": [4, 0.5], "components": [{"type": "RigidBody"}, {"type": "BoxCollider"}]},
        {"name": "FarCrate", "position": [9, 0.5], "components": [{"type": "RigidBody"}, {"type": "BoxCollider"}]})"));
    h.frame();
    h.scene().spawn(load("templates/push_bomb.json"), {0.5f, 3, 0}, 0)->getComponent<plat::RigidBody>()->setGravityScale(0);
    h.runFor(2);
    EXPECT_EQ(store().getInt("money"), 0);
    EXPECT_FLOAT_EQ(PlayerKick::instance->Health(), 100);

    // The grenade lies 0.75 to the right of the crate and more than 4 from the far one, which must
    // stay out of reach, or the count below would be 12.
    plat::SceneObject* grenade = h.scene().spawn(load("templates/grenade.json"), {4.75f, 0.3f, 0}, 0);
    grenade->getComponent<plat::RigidBody>()->setGravityScale(0);
    h.runFor(1.9);
    // The crate and the grenade's own body are the two bodies in reach.
    EXPECT_EQ(countNamed(h.scene(), "Fragment"), 8);
}

// Grenades that go off together must not turn each other's fresh fragments into more fragments.
TEST(Explosives, GrenadesGoingOffTogetherSplitOnlyBodiesThatAreNotFragments) {
    SceneHarness h(arenaFixture());
    h.frame();
    // Both grenades share one point and one start, so they go off together. The spot is away from
    // the target, whose bodies would otherwise add fragments of their own.
    for (int i = 0; i < 2; ++i)
        h.scene().spawn(load("templates/grenade.json"), {-6, 6, 0}, 0)->getComponent<plat::RigidBody>()->setGravityScale(0);
    h.runFor(1.9);
    // Each grenade finds the two grenades in reach; the first one's eight fragments are pushed
    // by the second but not split.
    EXPECT_EQ(countNamed(h.scene(), "Fragment"), 16);
}

TEST(Explosives, LiveFragmentsAreCappedAndTheOldestGoFirst) {
    SceneHarness h(arenaFixture());
    h.frame();
    // Six grenades in one place each find at least the six grenade bodies, which would give 6 * 6
    // * 4 = 144 fragments or more if nothing limited them.
    for (int i = 0; i < 6; ++i)
        h.scene().spawn(load("templates/grenade.json"), {0.3f, 3, 0}, 0)->getComponent<plat::RigidBody>()->setGravityScale(0);
    h.frame();
    h.runFor(1.85);
    EXPECT_EQ(countNamed(h.scene(), "Fragment"), static_cast<int>(LImonka::kMaxLiveFragments));
    // The class keeps its own tally of live fragments. It has to agree with the objects really in
    // the scene, or the cap would act on a wrong number.
    EXPECT_EQ(LImonka::liveFragments(), LImonka::kMaxLiveFragments);
    // A fragment flying into the target hurts it but pays nothing, as the grenade itself.
    EXPECT_EQ(store().getInt("money"), 0);
    EXPECT_LT(PlayerKick::instance->Health(), 100);
}

// The ad break's countdown pauses the game; taps on the arena meanwhile spawn nothing, then or later.
TEST(Explosives, TapsWhileTheGameIsPausedSpawnNothing) {
    SceneHarness h(arenaFixture());
    h.frame();
    h.get<InstaniateWeapon>("Systems/Spawner")->indexWeapon = 4;
    plat::Time::setTimeScale(0);
    // Several separate taps are made, with the pointer held for two frames and then up for
    // sixteen, so that each one is a complete press and release.
    for (int i = 0; i < 6; ++i) {
        SceneHarness::press(fixtureScreenX(-6), fixtureScreenY(6));
        h.frames(2);
        SceneHarness::release(fixtureScreenX(-6), fixtureScreenY(6));
        h.frames(16);
    }
    plat::Time::setTimeScale(1);
    // The game runs again for a few frames before counting, so a tap that had been remembered
    // during the pause would have thrown its grenade by now.
    h.frames(5);
    EXPECT_EQ(countNamed(h.scene(), "Grenade"), 0);
    SceneHarness::press(fixtureScreenX(-6), fixtureScreenY(6));
    h.frames(3);
    EXPECT_EQ(countNamed(h.scene(), "Grenade"), 1) << "a tap in play still throws";
}

TEST(Explosives, ABombWithNothingAroundStillExplodesAndGoes) {
    SceneHarness h(arenaFixture());
    h.frame();
    plat::SceneObject* bomb = h.scene().spawn(load("templates/bomb.json"), {-8, 8, 0}, 0);
    bomb->getComponent<plat::RigidBody>()->setGravityScale(0);
    plat::Ref<plat::SceneObject> b(bomb);
    h.runFor(2.7);
    // The log line proves that the explosion itself ran. The object vanishing would not show that,
    // since it could simply have been removed.
    EXPECT_TRUE(plat::Log::contains("Expolison"));
    EXPECT_FALSE(b);
    EXPECT_EQ(store().getInt("money"), 0);
}

}  // namespace
