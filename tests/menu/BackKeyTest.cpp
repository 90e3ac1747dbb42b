// Escape (and Android's back key) on the real menu: it closes the panel on top, one per press,
// and does nothing on the main page.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/input/Input.h"
#include "support/SceneHarness.h"

namespace {

// The shipped scene is read, so the test follows the real menu. A file that cannot be opened gives
// an empty text, not an error at this point.
std::string menuText() {
    std::ifstream in(std::string(RAGROOM_SOURCE_ASSETS) + "/scenes/menu.json");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The key stays down for a whole frame before it is released, so the scene gets to see the press
// as a separate step.
void pressKey(SceneHarness& h, const std::string& key) {
    plat::Input::pushKey(key, true);
    h.frame();
    plat::Input::pushKey(key, false);
    h.frames(2);
}

}  // namespace

TEST(BackKey, EscapeAndTheBackKeyCloseTheTopPanelFirstThenTheOneUnderIt) {
    SceneHarness menu(menuText());
    ASSERT_TRUE(menu.loaded()) << menu.error();
    menu.frames(2);
    ASSERT_TRUE(menu.click("WheelButton"));
    ASSERT_TRUE(menu.click("ClassicWheelButton"));
    plat::SceneObject* wheel = menu.object("Canvas/FortuneWell");
    plat::SceneObject* classic = menu.object("Canvas/FortuneWell/Classic");
    // The classic page is a child of the wheel panel, so its own flag is checked: hiding the
    // parent would hide the child without changing `activeSelf`.
    ASSERT_TRUE(wheel->activeSelf() && classic->activeSelf());
    pressKey(menu, "escape");
    EXPECT_FALSE(classic->activeSelf()) << "the classic page on top closes first";
    EXPECT_TRUE(wheel->activeSelf());
    pressKey(menu, "ac back");
    EXPECT_FALSE(wheel->activeSelf());
    EXPECT_TRUE(menu.object("Canvas/Main")->activeInHierarchy());
    pressKey(menu, "escape");
    EXPECT_TRUE(menu.object("Canvas/Main")->activeInHierarchy()) << "the main page has nowhere to go back to";
}
