// A replay's button press is a player's click at the button's centre, through the same pointer path
// as the mouse: what lies over the button takes the press, and the log says so.
#include <gtest/gtest.h>

#include "scenario/UnlockRun.h"

TEST(ReplayPress, AButtonUnderALockDoesNotFireAndTheLogNamesWhatCoveredIt) {
    UnlockRun run;
    // The ninja is locked: its lock, a button that asks for coins, lies over its play button.
    run.play({press(0.3, "PlayPers4"), press(0.5, "BackCoinsChoice"), press(0.7, "PlayPers0")}, 1.2);
    EXPECT_EQ(run.logged("replay at 0.30 s: button \"PlayPers4\" is covered by \"BuyPers4\""), 1);
    EXPECT_TRUE(run.pressed("BackCoinsChoice")) << "the lock took the press and asked for coins";
    EXPECT_EQ(run.number("Pers_ID"), 0) << "only the open character's play button chose";
}
