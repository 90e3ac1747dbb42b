// The mouse wheel stands in for a second finger while the button is held.
#include <gtest/gtest.h>

#include "platform/input/Input.h"

namespace {

// Feeds raw wheel and pointer events to the static Input and reads the touches that each sample
// makes of them. A notch turned before the press must leave nothing behind, or the first spread
// measured would be one step too wide.
TEST(WheelPinch, NotchesSpreadAVirtualSecondFingerOnlyWhileTheButtonIsHeld) {
    plat::Input::reset();
    plat::Input::pushWheel(1);
    plat::Input::sample(0.02f);
    EXPECT_EQ(plat::Input::touchCount(), 0) << "no button, no pinch";

    plat::Input::pushPointer(true, 100, 100);
    plat::Input::sample(0.02f);
    ASSERT_EQ(plat::Input::touchCount(), 1);
    auto spread = [] {
        const auto& t = plat::Input::touches();
        return (t[1].position - t[0].position).length();
    };
    plat::Input::pushWheel(1);
    plat::Input::sample(0.02f);
    ASSERT_EQ(plat::Input::touchCount(), 2);
    EXPECT_FLOAT_EQ(spread(), plat::Input::kWheelPinchStart + plat::Input::kWheelPinchStep);
    // Notches add up across samples: 1 - 2 = -1, one step below the starting spread.
    plat::Input::pushWheel(-2);
    plat::Input::sample(0.02f);
    EXPECT_FLOAT_EQ(spread(), plat::Input::kWheelPinchStart - plat::Input::kWheelPinchStep);

    plat::Input::pushPointer(false, 100, 100);
    plat::Input::sample(0.02f);
    plat::Input::sample(0.02f);
    EXPECT_EQ(plat::Input::touchCount(), 0) << "the virtual finger lifts with the button";
    // Input is static, so its state would otherwise carry over into later tests.
    plat::Input::reset();
}

}  // namespace
