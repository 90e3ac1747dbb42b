// The real arena scene: the character chosen on its choice screen is the one in play, with its own
// look, and a locked inventory slot cannot be chosen until its unlock opens it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "kick/InstaniateWeapon.h"
#include "kick/PlayerKick.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UiEvents.h"
#include "unlocks/UnlockFixture.h"

namespace {

std::string arenaScene() {
    std::ifstream in(std::string(RAGROOM_SOURCE_ASSETS) + "/scenes/arena.json");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Goes to UiEvents by name, without the press, frame, release and frame of SceneHarness::click, so
// the tests run their own frame where one is needed.
bool click(SceneHarness& h, const std::string& button) {
    return plat::UiEvents::clickByName(h.scene(), button);
}

std::vector<std::string> targetsInPlay(SceneHarness& h) {
    std::vector<std::string> names;
    for (PlayerKick* target : h.scene().findObjectsOfType<PlayerKick>())
        names.push_back(target->gameObject()->name);
    return names;
}

}  // namespace

TEST(ArenaChoice, TheCharacterBoughtAndChosenIsTheTargetInPlayWithItsOwnLook) {
    SceneHarness h(arenaScene());
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frame();
    EXPECT_TRUE(targetsInPlay(h).empty()) << "the arena opens on its choice screen";
    EXPECT_FALSE(shown(h, "Canvas/Inventory"));
    // Set only now because the harness empties the store while it is being built.
    store().setInt("money", 1000);
    ASSERT_TRUE(click(h, "BuyPers1"));
    ASSERT_TRUE(click(h, "PlayPers1"));
    h.frame();
    // Comparing the whole list also proves that no second character is in play beside the boxer.
    ASSERT_EQ(targetsInPlay(h), std::vector<std::string>{"Target_boxer"});
    PlayerKick* boxer = PlayerKick::instance.get();
    ASSERT_NE(boxer, nullptr);
    EXPECT_EQ(boxer->gameObject()->name, "Target_boxer") << "weapons hurt the character in play";
    EXPECT_EQ(h.get<plat::SpriteRenderer>("Target_boxer/Torso")->sprite.path,
              "sprites/chars/boxer/torso.svg");
    EXPECT_TRUE(shown(h, "Canvas/Inventory"));
    EXPECT_FALSE(shown(h, "Canvas/ChoiceUI"));

    // Pointer events wait for the next frame, so press and release get a frame each; the two
    // seconds, about 120 frames, give the knife time to fly.
    SceneHarness::press(460, 300);
    h.frame();
    SceneHarness::release(460, 300);
    h.runFor(2);
    EXPECT_LT(boxer->Health(), static_cast<float>(boxer->maxHealth)) << "the thrown knife hit the boxer";
}

TEST(ArenaChoice, ALockedSlotCannotBeChosenUntilItsUnlockOpensItAtOnce) {
    SceneHarness h(arenaScene());
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frame();
    ASSERT_TRUE(click(h, "PlayPers0"));
    h.frame();
    InstaniateWeapon* spawner = InstaniateWeapon::instance.get();
    ASSERT_NE(spawner, nullptr);
    for (const char* slot : {"Slot1", "Slot3", "Slot5"}) {
        // The click itself succeeds on a locked slot too; only indexWeapon shows that the choice
        // was refused.
        ASSERT_TRUE(click(h, slot)) << slot;
        EXPECT_EQ(spawner->indexWeapon, 0) << slot << " is locked";
    }
    // Exactly the axe's price, so 150 - 150 leaves 0. The fallback of -1 below tells a stored 0
    // from a missing key.
    store().setInt("money", 150);
    ASSERT_TRUE(click(h, "LockSlot1"));  // buys the axe
    EXPECT_EQ(store().getInt("money", -1), 0);
    // No frame runs between the purchase and this click, which is what proves that the slot opens
    // at once.
    ASSERT_TRUE(click(h, "Slot1"));
    EXPECT_EQ(spawner->indexWeapon, 1);

    // Slot 3 is never bought here: simulated time alone, about 1860 frames, opens it.
    h.runFor(31);  // the shuriken's countdown
    ASSERT_TRUE(click(h, "Slot3"));
    EXPECT_EQ(spawner->indexWeapon, 3);
}
