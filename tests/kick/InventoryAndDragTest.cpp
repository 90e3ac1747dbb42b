// Spawning under the finger, the drag tool's "Activate" hand-shake, gun mode, tabs and gravity.
#include <gtest/gtest.h>

#include "kick/ArenaFixture.h"
#include "kick/GunInventory.h"
#include "kick/InstaniateWeapon.h"
#include "kick/InventorGan.h"
#include "kick/InventorySystem.h"
#include "kick/SwitchTab.h"
#include "kick/noGravity.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

plat::SaveStore& store() { return plat::SaveStore::shared(); }

// Starts with a comma because arenaFixture appends it to an open list. Both guns begin inactive,
// so a gun switched on can be told apart. The box's centre is 0.5 above the ground's top at y = 0,
// and at x = -4 it is well clear of the target.
const char* kInventory = R"(,
    {"name": "Guns", "children": [
        {"name": "Pistol", "active": false, "position": [-5, 3]},
        {"name": "Rifle", "active": false, "position": [5, 3]}]},
    {"name": "Slots", "components": [{"type": "InventorySystem", "obvodka": ["Frames/W0", "Frames/W1", "Frames/W2"]},
        {"type": "InventorGan", "Obvodka": ["Frames/G0", "Frames/G1"], "invent": "Slots"},
        {"type": "GunInventory", "Guns": ["Guns/Pistol", "Guns/Rifle"]},
        {"type": "SwitchTab", "bt": ["Pages/A", "Pages/B"]}]},
    {"name": "Frames", "children": [{"name": "W0"}, {"name": "W1"}, {"name": "W2"}, {"name": "G0"}, {"name": "G1"}]},
    {"name": "Pages", "children": [{"name": "A"}, {"name": "B", "active": false}]},
    {"name": "Box", "position": [-4, 0.5], "components": [{"type": "RigidBody"}, {"type": "BoxCollider"}]})";

// The arena has no "Knife" of its own, so this counts what the spawner made from its first
// template, weapon slot 0.
int knives(plat::Scene& scene) {
    int n = 0;
    scene.forEachObject([&](plat::SceneObject& o) { n += o.name == "Knife"; });
    return n;
}

// The release is sent after the frame, so this function returns with it still unprocessed; the
// test's next frame is the first to see it.
void tap(SceneHarness& h, float worldX, float worldY) {
    SceneHarness::press(fixtureScreenX(worldX), fixtureScreenY(worldY));
    h.frame();
    SceneHarness::release(fixtureScreenX(worldX), fixtureScreenY(worldY));
}

TEST(Spawner, ATapOnEmptyArenaSpawnsOneWeaponTwoFramesLaterAtTheTapPoint) {
    SceneHarness h(arenaFixture(kInventory));
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frame();
    EXPECT_TRUE(h.object("Frames/W0")->activeSelf()) << "slot 0 is highlighted at start";
    // (4, 5) is open air, away from both the target at x = 0 and the box at x = -4, so there is no
    // body to grab.
    tap(h, 4, 5);
    // Nothing may appear in the frame of the press, the same frame in which a grab raises
    // "Activate" (see the next test).
    EXPECT_EQ(knives(h.scene()), 0);
    h.frame();
    h.frame();
    ASSERT_EQ(knives(h.scene()), 1);
    h.scene().forEachObject([](plat::SceneObject& o) {
        if (o.name != "Knife") return;
        EXPECT_NEAR(o.transform().position().x, 4, 0.4f);
        EXPECT_NEAR(o.transform().position().y, 5, 0.4f);
    });
    // Gives a second weapon from the same tap time to show up.
    h.frames(10);
    EXPECT_EQ(knives(h.scene()), 1) << "one tap, one weapon";
}

TEST(Spawner, APressThatGrabsABodySpawnsNothingAndReleasingLetsGo) {
    SceneHarness h(arenaFixture(kInventory));
    h.frames(30);
    // Aims at the centre of "Box", pixel (352, 468).
    SceneHarness::press(fixtureScreenX(-4), fixtureScreenY(0.5f));
    h.frame();
    EXPECT_EQ(store().getInt("Activate"), 1) << "raised in the frame of the press";
    EXPECT_TRUE(plat::Log::contains("Active"));
    // Longer than the two frames a spawn takes after a tap, so a late weapon would be counted.
    h.frames(5);
    EXPECT_EQ(knives(h.scene()), 0);
    EXPECT_TRUE(plat::Log::contains("ОГОНЬ=    1"));
    SceneHarness::release(fixtureScreenX(-4), fixtureScreenY(0.5f));
    h.frame();
    EXPECT_EQ(store().getInt("Activate"), 0);
}

TEST(Spawner, GunModeSpawnsNothingAndHoldingSwitchesTheChosenGunOn) {
    SceneHarness h(arenaFixture(kInventory));
    h.frame();
    auto* guns = h.get<InventorGan>("Slots");
    // One call changes three things: the spawner's shared isGun flag, the gun highlight, and,
    // through the "invent" link to InventorySystem, the weapon highlight.
    guns->SetGun(1);
    EXPECT_TRUE(InstaniateWeapon::instance->isGun);
    EXPECT_FALSE(h.object("Frames/W0")->activeSelf()) << "no weapon slot looks chosen";
    EXPECT_TRUE(h.object("Frames/G1")->activeSelf());
    SceneHarness::press(fixtureScreenX(3), fixtureScreenY(6));
    h.frames(5);
    EXPECT_TRUE(h.object("Guns/Rifle")->activeSelf());
    EXPECT_FALSE(h.object("Guns/Pistol")->activeSelf());
    EXPECT_FALSE(h.object("Frames/G1")->activeSelf()) << "gun highlights go off while a gun is in use";
    SceneHarness::release(fixtureScreenX(3), fixtureScreenY(6));
    h.frames(5);
    EXPECT_TRUE(h.object("Guns/Rifle")->activeSelf()) << "releasing changes nothing";
    // Checked after the hold and the release, so neither of them may have spawned a weapon.
    EXPECT_EQ(knives(h.scene()), 0);
}

TEST(Spawner, SlotAndTabIndicesOutsideTheSceneAreIgnoredWithALogLine) {
    SceneHarness h(arenaFixture(kInventory));
    h.frame();
    auto* slots = h.get<InventorySystem>("Slots");
    // A valid choice first: slot 1 differs from the starting slot 0, so a bad index that reset the
    // choice would be noticed.
    slots->SetWeapon(1);
    // -1 lies below every range. 5 is the first index past the five weapons, and is also beyond
    // the two guns and two tabs. The log is checked for 42 only; for the others the test relies on
    // the state staying as it was.
    for (int bad : {-1, 5, 42}) {
        slots->SetWeapon(bad);
        h.get<InventorGan>("Slots")->SetGun(bad);
        h.get<SwitchTab>("Slots")->SwitchTb(bad);
    }
    EXPECT_TRUE(plat::Log::contains("weapon slot 42 does not exist (there are 5); the choice is ignored"));
    EXPECT_TRUE(plat::Log::contains("gun slot 42 does not exist (there are 2); the choice is ignored"));
    EXPECT_TRUE(plat::Log::contains("tab 42 does not exist (there are 2); the choice is ignored"));
    EXPECT_EQ(InstaniateWeapon::instance->indexWeapon, 1);
    // SetGun was also called with bad indices, and a refused gun must not switch the spawner to
    // gun mode.
    EXPECT_FALSE(InstaniateWeapon::instance->isGun);
    EXPECT_TRUE(h.object("Frames/W1")->activeSelf());
    EXPECT_TRUE(h.object("Pages/A")->activeSelf());
}

TEST(Tabs, ShowOnePageAndChoosingTheShownOneChangesNothing) {
    SceneHarness h(arenaFixture(kInventory));
    h.frame();
    auto* tabs = h.get<SwitchTab>("Slots");
    // Page A is already showing, so this call must not hide it.
    tabs->SwitchTb(0);
    EXPECT_TRUE(h.object("Pages/A")->activeSelf());
    EXPECT_FALSE(h.object("Pages/B")->activeSelf());
    tabs->SwitchTb(1);
    EXPECT_FALSE(h.object("Pages/A")->activeSelf());
    EXPECT_TRUE(h.object("Pages/B")->activeSelf());
}

TEST(Gravity, TheButtonSwitchesGravityOffThenOnAndTheCatcherPutsBodiesBackOnTop) {
    SceneHarness h(arenaFixture(R"(, {"name": "Catcher", "position": [2, -3], "components": [{"type": "BoxCollider", "size": [4, 1]},
        {"type": "noGravity", "offset": 1.5}]},
        {"name": "Rock", "position": [2, -1.5], "components": [{"type": "RigidBody"}, {"type": "CircleCollider", "radius": 0.2}]})"));
    h.frame();
    auto* button = h.get<noGravity>("Catcher");
    // No frame runs between the two presses, so the rock has not moved yet. Gravity must be back
    // on before the run below, or the rock would never drop onto the catcher.
    button->gravityChange();
    EXPECT_EQ(h.scene().physics().gravity(), plat::Vec2(0, 0));
    button->gravityChange();
    EXPECT_EQ(h.scene().physics().gravity(), plat::Vec2(0, -9.81f));
    h.runFor(1.0);
    // The camera shows y from -3 to 7: the top edge is at 7, so the rock lands 1.5 below it.
    plat::SceneObject* rock = h.object("Rock");
    // The rock starts at y = -1.5, under the ground, whose lower face is at -1, so falling alone
    // could not bring it above 2. It drops 0.8 to the catcher's top at -2.5 in about 0.4 s, is put
    // at 7 - 1.5 = 5.5 and falls again for the rest of the second, hence a loose limit and not 5.5
    // itself.
    EXPECT_GT(rock->transform().position().y, 2.0f);
    EXPECT_NEAR(rock->transform().position().x, 2, 0.2f);
}

}  // namespace
