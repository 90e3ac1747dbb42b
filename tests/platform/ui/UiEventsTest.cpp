// The pointer on the interface: masks cut what can be pressed, and a press inside a scroll list
// that moves drags the list instead of clicking.
#include <gtest/gtest.h>

#include "platform/ui/UiScrollbar.h"
#include "support/SceneHarness.h"

namespace {

// A 400x200 viewport in the middle of the screen (y 260..460, bottom-left origin) holding a list
// with two buttons: one in view, one above the viewport's top. Each writes a key when clicked.
const char* kList = R"({"objects": [
    {"name": "Shown", "components": [{"type": "ObgTakeReward", "id": 1}]},
    {"name": "Hidden", "components": [{"type": "ObgTakeReward", "id": 2}]},
    {"name": "Viewport", "components": [{"type": "RectTransform", "size": [400, 200]}, {"type": "UiMask"}], "children": [
        {"name": "List", "components": [{"type": "RectTransform", "size": [300, 600]}], "children": [
            {"name": "InView", "components": [{"type": "RectTransform", "size": [200, 60]},
                {"type": "UiButton", "onClick": [{"target": "Shown", "script": "ObgTakeReward", "op": "TakeReward"}]}]},
            {"name": "AboveView", "position": [0, 250], "components": [{"type": "RectTransform", "size": [200, 60]},
                {"type": "UiButton", "onClick": [{"target": "Hidden", "script": "ObgTakeReward", "op": "TakeReward"}]}]}]}]},
    {"name": "Bar", "position": [230, 0], "components": [{"type": "RectTransform", "size": [20, 200]},
        {"type": "UiScrollbar", "content": "Viewport/List", "viewport": "Viewport", "travel": [0, -400]}]}]})";

// A press at `from` and a release at `to` (screen px, top-left origin as SDL gives them).
void swipe(SceneHarness& h, plat::Vec2 from, plat::Vec2 to) {
    SceneHarness::press(from.x, from.y);
    h.frame();
    for (int i = 1; i <= 4; ++i) {
        plat::Input::pushPointerMove(from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4);
        h.frame();
    }
    SceneHarness::release(to.x, to.y);
    h.frame();
}

bool clicked(const char* key) { return plat::SaveStore::shared().hasKey(key); }

}  // namespace

TEST(UiEvents, AMaskedListClicksOnlyWhatIsInView) {
    SceneHarness h(kList);
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frame();
    swipe(h, {640, 360}, {640, 360});
    EXPECT_TRUE(clicked("BuyPers1"));
    swipe(h, {640, 720 - 610}, {640, 720 - 610});  // where the list's top button lies, cut off
    EXPECT_FALSE(clicked("BuyPers2"));
}

TEST(UiEvents, ADragInsideTheViewportMovesTheListAndClicksNothing) {
    SceneHarness h(kList);
    h.frame();
    swipe(h, {640, 350}, {640, 350 + 200});  // the finger goes down the screen by 200 px
    EXPECT_FALSE(clicked("BuyPers1"));
    EXPECT_FLOAT_EQ(h.get<plat::UiScrollbar>("Bar")->value(), 0.5f);
    EXPECT_FLOAT_EQ(h.object("Viewport/List")->transform().localPosition().y, -200);
    // The list's top button has come down into view and can be pressed now.
    swipe(h, {640, 720 - 410}, {640, 720 - 410});
    EXPECT_TRUE(clicked("BuyPers2"));
}

TEST(UiEvents, PressingTheBarPutsTheHandleUnderTheFinger) {
    SceneHarness h(kList);
    h.frame();
    swipe(h, {870, 720 - 285}, {870, 720 - 285});  // near the bottom of the track
    EXPECT_GT(h.get<plat::UiScrollbar>("Bar")->value(), 0.9f);
}
