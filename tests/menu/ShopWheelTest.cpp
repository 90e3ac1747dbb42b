// The mouse wheel on the real menu's shop: over the item list it scrolls the list, held to its
// ends; elsewhere, or with the button held (the pinch stand-in), it leaves the list alone.
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiScrollbar.h"
#include "support/SceneHarness.h"
#include "support/SceneText.h"

namespace {

// The centre of an interface object in window pixels, top-left origin, as SDL gives the pointer.
plat::Vec2 windowCentre(SceneHarness& h, const std::string& path) {
    const plat::Vec2 c = h.get<plat::RectTransform>(path)->screenRect().center();
    return {c.x, static_cast<float>(plat::Screen::height()) - c.y};
}

void wheel(SceneHarness& h, plat::Vec2 at, float notches) {
    plat::Input::pushPointerMove(at.x, at.y);
    plat::Input::pushWheel(notches);
    h.frame();
}

}  // namespace

TEST(ShopWheel, TheWheelOverTheListScrollsItAndStopsAtItsEnds) {
    SceneHarness menu(sceneText("menu.json"));
    ASSERT_TRUE(menu.loaded()) << menu.error();
    menu.frames(2);
    ASSERT_TRUE(menu.click("ShopButton"));
    menu.frames(2);
    const plat::UiScrollbar& bar = *menu.get<plat::UiScrollbar>("Canvas/Shop/Panel/Scroll");
    const plat::Vec2 list = windowCentre(menu, "Canvas/Shop/Panel/Viewport");
    ASSERT_EQ(bar.value(), 0);

    wheel(menu, list, -1);  // towards the player: further down the list
    const float oneNotch = bar.value();
    EXPECT_GT(oneNotch, 0);
    EXPECT_LT(oneNotch, 1);
    wheel(menu, list, 1);
    EXPECT_FLOAT_EQ(bar.value(), 0);
    wheel(menu, list, -1000);
    EXPECT_EQ(bar.value(), 1);

    wheel(menu, {20, 20}, 3);  // the top-left corner, outside the list
    EXPECT_EQ(bar.value(), 1);

    plat::Input::pushPointerMove(list.x, list.y);
    plat::Input::pushPointer(true, list.x, list.y);
    menu.frame();
    wheel(menu, list, 3);  // held: a pinch, not a scroll
    EXPECT_EQ(bar.value(), 1);
    EXPECT_EQ(plat::Input::touchCount(), 2);
    plat::Input::pushPointer(false, list.x, list.y);
    menu.frame();
}
