// The lucky wheel's side on the real menu: a waiting free spin is announced instead of a cooldown
// clock at 00:00:00, and Spin is disabled while there is no spin to use.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/ui/UiButton.h"
#include "platform/ui/UiEvents.h"
#include "support/SceneHarness.h"
#include "wheel/FortuneWell_V2.h"

namespace {

std::string menuText() {
    std::ifstream in(std::string(RAGROOM_SOURCE_ASSETS) + "/scenes/menu.json");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(WheelReadyState, AWaitingSpinIsAnnouncedAndTheLastOneUsedDisablesSpinUntilTheCooldownEnds) {
    SceneHarness menu(menuText());
    ASSERT_TRUE(menu.loaded()) << menu.error();
    menu.frames(2);
    ASSERT_TRUE(plat::UiEvents::clickByName(menu.scene(), "WheelButton"));
    menu.frames(2);
    const std::string side = "Canvas/FortuneWell/Side/";
    plat::UiButton* spin = menu.get<plat::UiButton>(side + "SpinButton");
    ASSERT_NE(spin, nullptr);
    EXPECT_TRUE(menu.object(side + "Ready")->activeSelf()) << "the first visit has its free spin";
    EXPECT_FALSE(menu.object(side + "Cooldown")->activeSelf());
    EXPECT_FALSE(menu.object(side + "NextSpin")->activeSelf());
    EXPECT_TRUE(spin->interactable);

    ASSERT_TRUE(plat::UiEvents::clickByName(menu.scene(), "SpinButton"));
    menu.frames(2);
    EXPECT_FALSE(menu.object(side + "Ready")->activeSelf()) << "the only spin is in use";
    EXPECT_FALSE(spin->interactable);
    menu.runFor(9);
    EXPECT_TRUE(menu.object(side + "Cooldown")->activeSelf());
    EXPECT_TRUE(menu.object(side + "NextSpin")->activeSelf());
    EXPECT_FALSE(spin->interactable);

    FortuneWell_V2::instance->dopTurn();  // what a watched video or the end of the cooldown does
    menu.frame();
    EXPECT_TRUE(menu.object(side + "Ready")->activeSelf());
    EXPECT_FALSE(menu.object(side + "Cooldown")->activeSelf());
    EXPECT_TRUE(spin->interactable);
}
