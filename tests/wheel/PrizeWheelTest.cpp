// The platform's prize wheel control and its spin-button driver.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/services/PrizeWheel.h"
#include "platform/core/Random.h"
#include "platform/ui/UiButton.h"
#include "support/SceneHarness.h"
#include "wheel/Defolt.h"

namespace {

// Tests plat::PrizeWheel by itself and through Defolt, which links it to a button. A click makes
// the driver lock the button and spin the wheel; when the wheel stops, the driver logs the piece
// and unlocks the button. The wheel draws its piece from plat::Random, so a test can foretell it
// by seeding, picking, and seeding again before the click. The chances are weights that add up to
// 10 here, not percentages.
const char* kWheel = R"({"objects": [
    {"name": "Wheel", "components": [{"type": "PrizeWheel", "spinDuration": 1, "pieces": [
        {"label": "Coins", "amount": 50, "chance": 6},
        {"label": "Nothing", "amount": 0, "chance": 0},
        {"label": "Crystals", "amount": 5, "chance": 3},
        {"label": "Jackpot", "amount": 1000, "chance": 1}]}]},
    {"name": "Spin", "components": [{"type": "RectTransform"}, {"type": "UiButton"}]},
    {"name": "SpinText", "components": [{"type": "RectTransform"}, {"type": "UiText", "text": "Spin"}]},
    {"name": "Driver", "components": [{"type": "Defolt", "uiSpinButton": "Spin", "uiSpinButtonText": "SpinText",
        "prizeWheel": "Wheel"}]}]})";

float angleOn(SceneHarness& h) {
    const float a = std::fmod(h.object("Wheel")->transform().localRotation(), 360.0f);
    // fmod keeps the sign, so a wheel turned backwards is brought into 0 to 360: -90 becomes 270.
    return a < 0 ? a + 360 : a;
}

}  // namespace

TEST(PrizeWheel, PicksByWeightAndNeverAZeroChance) {
    SceneHarness h(kWheel);
    ASSERT_TRUE(h.loaded()) << h.error();
    const plat::PrizeWheel& wheel = *h.get<plat::PrizeWheel>("Wheel");
    struct Case {
        float u;
        int piece;
    };
    // The weights 6, 0, 3 and 1 put the limits at 0.6, 0.6, 0.9 and 1. A value on a limit belongs
    // to the next piece with any width, so 0.6 skips piece 1 and gives piece 2.
    for (const Case c :
         {Case{0.0f, 0}, Case{0.59f, 0}, Case{0.6f, 2}, Case{0.89f, 2}, Case{0.9f, 3}, Case{0.99999f, 3}})
        EXPECT_EQ(wheel.pick(c.u), c.piece) << c.u;
    EXPECT_FLOAT_EQ(wheel.chancePercent(0), 60);
    EXPECT_FLOAT_EQ(wheel.chancePercent(1), 0);
    EXPECT_FLOAT_EQ(wheel.chancePercent(3), 10);
}

TEST(PrizeWheel, RefusesANegativeChanceWhenTheSceneLoads) {
    SceneHarness h(
        R"({"objects": [{"name": "W", "components": [{"type": "PrizeWheel", "pieces": [{"label": "x", "chance": -1}]}]}]})");
    EXPECT_FALSE(h.loaded());
    // The error has to name the path of the bad value, so a scene's author can find it.
    EXPECT_NE(h.error().find("pieces/0/chance"), std::string::npos) << h.error();
}

TEST(PrizeWheel, TheDriverLocksItsButtonWhileTheWheelTurnsToThePieceItLogs) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        SceneHarness h(kWheel);
        h.frame();
        plat::Random::seed(seed);
        // Foretells the piece from the seed's first value. It matches the click only while the
        // spin draws that same value first.
        const int expected = h.get<plat::PrizeWheel>("Wheel")->pick(plat::Random::value());
        plat::Random::seed(seed);
        plat::UiButton& button = *h.get<plat::UiButton>("Spin");
        button.click();
        EXPECT_FALSE(button.interactable);
        EXPECT_EQ(h.get<plat::UiText>("SpinText")->text, "Spinning");
        button.click();  // locked: a second press does nothing
        // Just over the scene's spinDuration of 1 s.
        h.runFor(1.2);
        EXPECT_TRUE(button.interactable);
        EXPECT_EQ(h.get<plat::UiText>("SpinText")->text, "Spin");
        // The piece's quarter of the circle sits under the pointer at the top.
        const float centre = h.get<plat::PrizeWheel>("Wheel")->angleOf(expected);
        // Four pieces take 90 degrees each, so a stop within 45 of the centre is inside the piece.
        // remainder gives the shorter way round: 350 against 10 is -20, not 340.
        EXPECT_LE(std::abs(std::remainder(angleOn(h) - centre, 360.0f)), 45.0f) << "seed " << seed;
        // Indexed by piece. Piece 1 has no chance and cannot be expected, so its entry is a
        // filler.
        const char* lines[] = {"Piece 0: Coins, amount 50, chance 60%", "",
                               "Piece 2: Crystals, amount 5, chance 30%",
                               "Piece 3: Jackpot, amount 1000, chance 10%"};
        EXPECT_TRUE(plat::Log::contains(lines[expected])) << "seed " << seed;
    }
}

TEST(PrizeWheel, ADriverWithAWheelThatCannotSpinLeavesItsButtonUsable) {
    // The driver is given no uiSpinButtonText here, so it has to work without a label.
    SceneHarness h(R"({"objects": [
        {"name": "Wheel", "components": [{"type": "PrizeWheel", "pieces": [{"label": "Nothing", "chance": 0}]}]},
        {"name": "Spin", "components": [{"type": "RectTransform"}, {"type": "UiButton"}]},
        {"name": "Driver", "components": [{"type": "Defolt", "uiSpinButton": "Spin", "prizeWheel": "Wheel"}]}]})");
    h.frame();
    h.get<plat::UiButton>("Spin")->click();
    // No spin starts, so no end of spin would come to unlock the button; a lock taken on the click
    // would stay.
    EXPECT_TRUE(h.get<plat::UiButton>("Spin")->interactable);
    EXPECT_TRUE(plat::Log::contains("Wheel: the prize wheel has no piece that can win"));
}
