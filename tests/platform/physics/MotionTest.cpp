// Easing, tweens, the smoothed horizontal axis and the float-to-int rule the counters rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/input/Input.h"
#include "platform/core/Math.h"
#include "platform/core/TweenManager.h"

namespace {

// Checks the numeric rules of motion without loading a scene: easing curves are called directly,
// tweens run on a local TweenManager stepped by hand, and the axis runs on the static Input, which
// its test resets before and after. Here the quarter points mirror each other: 8 * 0.25^4 =
// 0.03125 and 1 - 0.5^4 / 2 = 0.96875 add up to 1.
TEST(Easing, QuarticInOutIsSymmetricWithItsMidpointAtOneHalf) {
    using plat::Ease;
    EXPECT_EQ(plat::TweenManager::evaluate(Ease::QuarticInOut, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(plat::TweenManager::evaluate(Ease::QuarticInOut, 0.25f), 8 * std::pow(0.25f, 4.0f));
    EXPECT_FLOAT_EQ(plat::TweenManager::evaluate(Ease::QuarticInOut, 0.75f), 1 - std::pow(0.5f, 4.0f) / 2);
    EXPECT_EQ(plat::TweenManager::evaluate(Ease::QuarticInOut, 0), 0);
    EXPECT_EQ(plat::TweenManager::evaluate(Ease::QuarticInOut, 1), 1);
}

// Stopping leaves the value where it is and skips the completion callback, while finishing writes
// the end value and calls it at once, with no update needed.
TEST(Tween, WaitsItsDelayAndStopsWhereItStandsOrJumpsToTheEnd) {
    plat::TweenManager tweens;
    float value = 0;
    bool completed = false;
    plat::TweenHandle h = tweens.tween(nullptr, 10, 20, 1.0f, 0.5f, plat::Ease::Linear, [&](float v) { value = v; },
                                       [&] { completed = true; });
    tweens.update(0.4f, 0.4f);
    EXPECT_EQ(value, 0) << "still in its delay";
    // 1.0 s in all less the 0.5 s delay is half of the 1 s run, so 10 to 20 stands at 15.
    tweens.update(0.6f, 0.6f);
    EXPECT_NEAR(value, 15, 1e-4f);
    tweens.stop(h);
    tweens.update(1, 1);
    EXPECT_NEAR(value, 15, 1e-4f);
    EXPECT_FALSE(completed);

    plat::TweenHandle g = tweens.tween(nullptr, 0, 1, 5, 0, plat::Ease::Linear, [&](float v) { value = v; }, [&] { completed = true; });
    tweens.finish(g);
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST(Tween, EndsWithItsOwner) {
    plat::TweenManager tweens;
    float value = 0;
    auto owner = std::make_unique<plat::Tracked>();
    // The owner dies before the first update, so the setter must not run; a live tween would have
    // written 0.5 by then.
    tweens.tween(owner.get(), 0, 1, 1, 0, plat::Ease::Linear, [&](float v) { value = v; });
    owner.reset();
    tweens.update(0.5f, 0.5f);
    EXPECT_EQ(value, 0);
}

TEST(Axis, MovesAtThreeUnitsASecondSnapsOnReversalAndHasADeadZone) {
    plat::Input::reset();
    plat::Input::pushKey("right", true);
    plat::Input::sample(0.1f);
    EXPECT_FLOAT_EQ(plat::Input::axis("Horizontal"), 0.3f);
    EXPECT_EQ(plat::Input::axisRaw("Horizontal"), 1);
    // Ten more steps of 0.3 would overshoot, so this also shows the axis stopping at exactly 1.
    for (int i = 0; i < 10; ++i) plat::Input::sample(0.1f);
    EXPECT_EQ(plat::Input::axis("Horizontal"), 1);
    plat::Input::pushKey("right", false);
    plat::Input::pushKey("left", true);
    // Without the snap, the axis would only have come down from 1 to 0.7.
    plat::Input::sample(0.1f);
    EXPECT_FLOAT_EQ(plat::Input::axis("Horizontal"), -0.3f) << "snaps to 0 first, then moves left";
    plat::Input::pushKey("left", false);
    // Slightly less than 0.1 s on purpose: -0.3 + 3 * 0.0999 leaves about -0.0003, a remainder
    // that only the dead zone turns into 0.
    plat::Input::sample(0.0999f);
    EXPECT_EQ(plat::Input::axis("Horizontal"), 0) << "below the dead zone reads 0";
    plat::Input::reset();
}

// Infinities, NaN and 3e9, which is above the int32 maximum of 2147483647, share one result, while
// values that fit lose their fraction towards zero.
TEST(Numbers, FloatToIntGivesTheSmallestIntForWhatDoesNotFitAndRoundingIsToEven) {
    const int32_t smallest = std::numeric_limits<int32_t>::min();
    EXPECT_EQ(plat::toInt32(std::numeric_limits<double>::infinity()), smallest);
    EXPECT_EQ(plat::toInt32(-std::numeric_limits<double>::infinity()), smallest);
    EXPECT_EQ(plat::toInt32(std::nan("")), smallest);
    EXPECT_EQ(plat::toInt32(3e9), smallest);
    EXPECT_EQ(plat::toInt32(-2.7), -2);
    // Ties go to the even neighbour, so 10.5 goes down but 11.5 goes up.
    EXPECT_EQ(plat::roundHalfEven(10.5), 10);
    EXPECT_EQ(plat::roundHalfEven(11.5), 12);
    EXPECT_EQ(plat::roundHalfEven(-10.5), -10);
    // Plain signed overflow is undefined in C++, so wrapping has to go through wrapAdd.
    EXPECT_EQ(plat::wrapAdd(std::numeric_limits<int32_t>::max(), 1), smallest);
}

}  // namespace
