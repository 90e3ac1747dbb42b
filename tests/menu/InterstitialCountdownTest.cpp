// ADS50: 77 s of real time after its scene starts (and after each resume) it pauses the game and
// counts 3, 2, 1 before an ad break; the break's interstitial, once closed, resumes play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/AdService.h"
#include "platform/services/Ads.h"
#include "platform/audio/Audio.h"
#include "platform/ui/UiText.h"
#include "support/SceneHarness.h"

namespace {

// The scene wires a closed loop: the end of the count calls Show on Break, and Break's onClosed
// calls ads back on Countdown, which resumes play and starts the next wait. Number starts with an
// empty text, so the digits the tests read are written by the count itself.
const char* kCountdown = R"({"objects": [
    {"name": "AdService", "components": [{"type": "AdService"}]},
    {"name": "Sound", "components": [{"type": "FocusSoundController"}]},
    {"name": "Canvas", "components": [{"type": "RectTransform", "stretch": true}], "children": [
        {"name": "Panel", "components": [{"type": "RectTransform"}], "children": [
            {"name": "Number", "components": [{"type": "RectTransform"}, {"type": "UiText", "text": ""}]}]}]},
    {"name": "Countdown", "components": [{"type": "ADS50", "panel": "Canvas/Panel", "text": "Canvas/Panel/Number",
        "onCountdownEnd": [{"target": "Break", "script": "AdBreak", "op": "Show"}]}]},
    {"name": "Break", "components": [{"type": "AdBreak",
        "onClosed": [{"target": "Countdown", "script": "ADS50", "op": "ads"}]}]}]})";

// At this step the 77 s wait takes 1540 frames and the count of three takes 60.
constexpr float kDt = 0.05f;

struct Countdown {
    explicit Countdown(bool firstLaunch = false) : h(kCountdown) {
        EXPECT_TRUE(h.loaded()) << h.error();
        plat::Ads::setMode(plat::AdsMode::Scripted);
        // Stored before the first frame, so the AdService finds the first launch already done;
        // with the key absent the break shows no ad.
        if (!firstLaunch) plat::SaveStore::shared().setInt(AdService::kFirstLaunchDoneKey, 1);
        h.frame(kDt);
    }
    bool panelShown() { return h.object("Canvas/Panel")->activeSelf(); }
    std::string number() { return h.get<plat::UiText>("Canvas/Panel/Number")->text; }
    // Runs until the panel shows; the real time at that moment, from the scene's first frame.
    double untilPanel(double limit = 90) {
        // Counted from this call, not from the scene's start, so a second call after a resume
        // measures the new wait alone.
        const double begin = plat::Time::realtimeSinceStartup();
        while (!panelShown() && plat::Time::realtimeSinceStartup() - begin < limit) h.frame(kDt);
        // If the panel never shows, the loop ends at the limit and returns about 90, far outside
        // the 77.05 that the timing checks expect.
        return plat::Time::realtimeSinceStartup() - begin;
    }
    SceneHarness h;
};

}  // namespace

TEST(InterstitialCountdown,
     ShowsAfterOneFrameAndSeventySevenRealSecondsEvenWhilePausedThenCountsThreeTwoOne) {
    Countdown c;
    EXPECT_FALSE(c.panelShown());
    // A wait that ran on game time would stand still here and untilPanel would run into its limit.
    plat::Time::setTimeScale(0);  // a pause panel opened meanwhile: the wait runs on in real time
    const double shownAfter = c.untilPanel();
    // The band is 76.999 to 77.101 s: the panel can only be seen at a frame's end, so one step of
    // slack each way is allowed.
    EXPECT_NEAR(shownAfter, 77 + kDt, kDt + 1e-3);
    EXPECT_FLOAT_EQ(plat::Time::timeScale(), 0);
    EXPECT_TRUE(plat::Audio::paused());

    std::vector<std::string> shown;
    for (int i = 0; i < 3 / kDt; ++i) {
        // The label is read before each frame and kept only when it changes, so 60 samples shrink
        // to the sequence of digits.
        if (shown.empty() || shown.back() != c.number()) shown.push_back(c.number());
        EXPECT_TRUE(c.panelShown()) << "frame " << i << " of the count";
        c.h.frame(kDt);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_FALSE(c.panelShown());
    EXPECT_EQ(plat::Ads::current()->showing(), plat::AdKind::Interstitial)
        << "the break's ad follows the count";
    EXPECT_FLOAT_EQ(plat::Time::timeScale(), 0);
}

TEST(InterstitialCountdown, ClosingTheBreaksAdResumesPlayAndSoundAndStartsTheNextSeventySevenSeconds) {
    Countdown c;
    c.untilPanel();
    // Slightly longer than the count of 3 s, so the break has been reached when the next line
    // looks for its ad.
    c.h.runFor(3.1, kDt);
    ASSERT_EQ(plat::Ads::current()->showing(), plat::AdKind::Interstitial);
    plat::Ads::current()->closeShowing();
    // The close is given one frame to take effect before play, sound and panel are checked.
    c.h.frame(kDt);
    EXPECT_FLOAT_EQ(plat::Time::timeScale(), 1);
    EXPECT_FALSE(plat::Audio::paused()) << "the ad gave the focus back";
    EXPECT_FALSE(c.panelShown());
    EXPECT_NEAR(c.untilPanel(), 77 + kDt, kDt + 1e-3);
}

TEST(InterstitialCountdown, OnTheFirstLaunchTheBreakShowsNoAdAndPlayResumesAtOnce) {
    // Leaves the first-launch key unset, which is the only difference from the setup of the other
    // tests.
    Countdown c(true);
    c.untilPanel();
    c.h.runFor(3.1, kDt);
    EXPECT_EQ(plat::Ads::current()->shownCount(plat::AdKind::Interstitial), 0);
    EXPECT_FLOAT_EQ(plat::Time::timeScale(), 1);
    EXPECT_FALSE(plat::Audio::paused())
        << "no ad took the focus, so nothing else would lift the count's pause";
    EXPECT_FALSE(c.panelShown());
}
