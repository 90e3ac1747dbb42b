// AdService over the scripted ad service: banner, interstitials, rewarded videos and their reports,
// the first-launch rule, and the one ad object that outlives scene loads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "menu/AdService.h"
#include "platform/services/Ads.h"
#include "platform/services/AdsOverlayLayout.h"
#include "platform/services/AdsScripted.h"
#include "platform/audio/Audio.h"
#include "platform/render/Screen.h"
#include "platform/core/TypeRegistry.h"
#include "support/SceneHarness.h"

namespace {

// Stands for a script that asks for a video and is paid by its completion action.
class RewardProbe : public plat::Script {
  public:
    int paid = 0;
    // The script passes itself along with the action, which captures `this`. That lets the service
    // notice that the owner is gone before it runs an action that would touch freed memory.
    void ask(AdService& ads) {
        ads.ShowRewarded(*this, [this] { ++paid; });
    }
};

// Two probes allow one request to replace another. The sound controller is there so that a change
// of focus can be observed through the audio.
const char* kScene = R"({"objects": [
    {"name": "AdService", "components": [{"type": "AdService"}]},
    {"name": "Shop", "components": [{"type": "RewardProbe"}]},
    {"name": "Wheel", "components": [{"type": "RewardProbe"}]},
    {"name": "Sound", "components": [{"type": "FocusSoundController"}]}]})";

// A scene with the ad object, started, on a returning player's device unless `firstLaunch`.
struct AdsScene {
    explicit AdsScene(bool firstLaunch = false, plat::AdsMode mode = plat::AdsMode::Scripted) : h(kScene) {
        EXPECT_TRUE(h.loaded()) << h.error();
        // The ad mode and the first-launch key must both be set before the first frame, because
        // that is when the service starts and acts on them.
        plat::Ads::setMode(mode);
        if (!firstLaunch) plat::SaveStore::shared().setInt(AdService::kFirstLaunchDoneKey, 1);
        h.frame();
    }
    AdService& ads() { return *AdService::instance.get(); }
    RewardProbe& probe(const char* name) { return *h.get<RewardProbe>(name); }
    // This must not be called with ads switched off: `Ads::current()` is null in that mode.
    plat::AdsManager& manager() { return *plat::Ads::current(); }
    SceneHarness h;
};

}  // namespace

// The registration lets the scene text above create the probe by its type name. The empty body
// declares no fields to be read from the scene.
RAGROOM_TYPE(RewardProbe) {}

TEST(AdService, AWatchedVideoPaysOnTheNextFrameAndACutOrUnreadyOneNeverAndNoneLeavesTheGamePaused) {
    struct Outcome {
        const char* name;
        bool ready, complete;
        int paid;
    };
    for (const Outcome& o : {Outcome{"watched", true, true, 1}, Outcome{"closed early", true, false, 0},
                             Outcome{"no video ready", false, true, 0}}) {
        AdsScene s;
        // Setting whether a video is available belongs to the scripted manager alone, so the cast
        // throws if the scene was built in another mode.
        dynamic_cast<plat::AdsScripted&>(s.manager()).setFill(plat::AdKind::Rewarded, o.ready);
        RewardProbe& shop = s.probe("Shop");
        std::vector<bool> closes;
        plat::Time::setTimeScale(0);  // as the requesting buttons do
        s.ads().ShowRewarded(
            shop, [&shop] { ++shop.paid; }, [&closes](bool watched) { closes.push_back(watched); });
        // When no video was ready, nothing is on screen to complete or close. The request must
        // still end in one close report with `false` and in the game running again.
        if (s.manager().showing() == plat::AdKind::Rewarded) {
            if (o.complete)
                s.manager().completeShowing();
            else
                s.manager().closeShowing();
        }
        EXPECT_EQ(shop.paid, 0) << o.name << ": reports wait for the frame, on the main thread";
        s.h.frame();
        EXPECT_EQ(shop.paid, o.paid) << o.name;
        EXPECT_EQ(closes, std::vector<bool>{o.paid == 1})
            << o.name << ": one close report, watched only when paid";
        EXPECT_FLOAT_EQ(plat::Time::timeScale(), 1) << o.name;
    }
}

TEST(AdService, OnlyTheLatestRequestIsPaidAndItIsPaidAgainUntilReplaced) {
    AdsScene s;
    s.probe("Shop").ask(s.ads());
    // The request is replaced, not queued: the video on screen was asked for by the shop, yet its
    // completion pays the wheel.
    s.probe("Wheel").ask(s.ads());  // while the first video is still on screen
    s.manager().completeShowing();
    s.h.frame();
    EXPECT_EQ(s.probe("Shop").paid, 0);
    EXPECT_EQ(s.probe("Wheel").paid, 1);

    // The next video that completes runs the kept action again, though nobody asked anew.
    ASSERT_TRUE(s.manager().showRewarded());
    s.manager().completeShowing();
    s.h.frame();
    EXPECT_EQ(s.probe("Wheel").paid, 2);
}

TEST(AdService, TheActionOfAnUnloadedScriptNeverRuns) {
    AdsScene s;
    s.probe("Shop").ask(s.ads());
    s.manager().completeShowing();
    s.h.frame();
    // The shop has been paid once and its action is still kept. Destroying the owner and running a
    // frame makes that action stale before the next video completes.
    s.h.scene().destroy(s.h.object("Shop"));
    s.h.frame();
    ASSERT_TRUE(s.manager().showRewarded());
    s.manager().completeShowing();
    s.h.frame();  // would run the action on a freed script
    EXPECT_TRUE(plat::Log::contains("AdService: the video's reward belongs to a scene that is gone"));
}

TEST(AdService, KeepsOneBannerAtTheBottomCentreFromTheFirstFrame) {
    AdsScene s;
    const auto banners = s.manager().visibleBanners();
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0]->position(), plat::AdsBannerPosition::BottomCenter);
    const plat::Rect r = plat::AdsOverlayLayout::banner(*banners[0]);
    EXPECT_FLOAT_EQ(r.y, 0);
    EXPECT_FLOAT_EQ(r.x + r.w / 2, plat::Screen::width() / 2.0f);

    // Asking for another position replaces the banner. Without releasing the old view there would
    // be two on screen, and hiding would leave one behind.
    s.ads().ShowBanner(plat::AdsBannerPosition::TopLeft);
    ASSERT_EQ(s.manager().visibleBanners().size(), 1u) << "the old view is released";
    s.ads().HideBanner();
    EXPECT_TRUE(s.manager().visibleBanners().empty());
}

TEST(AdService, NoInterstitialOrReturnToAppAdOnTheVeryFirstLaunch) {
    for (bool first : {true, false}) {
        AdsScene s(first);
        // Losing and regaining focus is how the engine sees a player leave the app and return,
        // which is the occasion for the return-to-app ad.
        const auto awayAndBack = [] {
            plat::Engine::instance().appFocus(false);
            plat::Engine::instance().appFocus(true);
        };
        awayAndBack();
        EXPECT_EQ(s.manager().shownCount(plat::AdKind::ReturnToApp), first ? 0 : 1) << first;
        s.manager().closeShowing();
        s.ads().ShowInterstitial();
        // The interstitial follows an ad that has just been closed and still shows, so the spacing
        // checked below holds back the return-to-app ad and not this one.
        EXPECT_EQ(s.manager().shownCount(plat::AdKind::Interstitial), first ? 0 : 1) << first;
        s.manager().closeShowing();
        awayAndBack();
        EXPECT_EQ(s.manager().shownCount(plat::AdKind::ReturnToApp), first ? 0 : 1)
            << "not again so soon after an ad";
        // Waiting out the full spacing, in half-second steps, allows the next return-to-app ad, so
        // a returning player's count goes from 1 to 2 while a first launch stays at 0.
        s.h.runFor(plat::AdsManager::kReturnToAppSpacing, 0.5f);
        awayAndBack();
        EXPECT_EQ(s.manager().shownCount(plat::AdKind::ReturnToApp), first ? 0 : 2) << first;
        // The key is present in both cases: a first launch writes it too, and so the launch after
        // it counts as a returning player's.
        EXPECT_TRUE(plat::SaveStore::shared().hasKey(AdService::kFirstLaunchDoneKey));
    }
}

TEST(AdService, WithAdsSwitchedOffNothingShowsAndNothingIsPaid) {
    AdsScene s(false, plat::AdsMode::None);
    EXPECT_EQ(plat::Ads::current(), nullptr);
    s.ads().ShowInterstitial();
    s.probe("Shop").ask(s.ads());
    s.h.frames(3);
    EXPECT_EQ(s.probe("Shop").paid, 0);
}

TEST(AdService, OutlivesSceneLoadsAndALaterScenesCopyIsDropped) {
    AdsScene s;
    AdService* first = AdService::instance.get();
    // The video is opened before the loads so that the test also covers an ad that is on screen
    // while its scene is replaced.
    s.probe("Shop").ask(s.ads());

    // Both loaded scenes bring their own ad object. The one in the kept scene must stay the
    // instance, and the copies must be gone from the new scene after its first frames.
    for (int load = 0; load < 2; ++load) {
        auto next = std::make_unique<plat::Scene>("next", 1);
        std::string error;
        ASSERT_TRUE(plat::SceneLoader::loadText(*next, kScene, "next.json", error)) << error;
        plat::Engine::instance().setScene(std::move(next));
        s.h.frames(2);
    }
    EXPECT_EQ(AdService::instance.get(), first);
    EXPECT_EQ(plat::Engine::instance().keptScene()->objectCount(), 1u);
    EXPECT_EQ(plat::Engine::instance().scene()->find("AdService"), nullptr);
    EXPECT_EQ(s.manager().visibleBanners().size(), 1u);
    EXPECT_EQ(s.manager().showing(), plat::AdKind::Rewarded) << "the video stays on screen across the load";
}

TEST(AdService, AnAdOnScreenTakesThePointerAndTheAppsFocus) {
    AdsScene s;
    s.probe("Shop").ask(s.ads());
    s.h.frame();
    EXPECT_TRUE(plat::Audio::paused()) << "scripts heard the focus go";
    const plat::Rect close = plat::AdsOverlayLayout::closeButton();
    // The overlay layout measures y from the bottom of the screen and the pointer from the top, so
    // the button's centre is flipped before it is pressed.
    const float x = close.center().x, y = static_cast<float>(plat::Screen::height()) - close.center().y;
    SceneHarness::press(x, y);
    s.h.frame();
    EXPECT_FALSE(plat::Input::pointerDown()) << "the scene never sees a press on the ad";
    // The press reached the ad's close button and ended the video early, which is why nothing is
    // paid and the sound comes back.
    EXPECT_EQ(s.manager().showing(), plat::AdKind::None);
    EXPECT_EQ(s.probe("Shop").paid, 0);
    EXPECT_FALSE(plat::Audio::paused());
    EXPECT_FLOAT_EQ(plat::Audio::masterVolume(), 1);
}

TEST(AdService, TheLocalVideoCountsDownInRealTimeAndReportsItselfWatched) {
    AdsScene s(false, plat::AdsMode::Local);
    plat::Time::setTimeScale(0);  // a video request pauses the game
    s.probe("Shop").ask(s.ads());
    // The seconds left are rounded up: after 0.25 s a five-second video has 4.75 left and shows 5,
    // and after 2.25 s it has 2.75 left and shows 3.
    s.h.frame(0.25f);
    EXPECT_EQ(s.manager().rewardedSecondsLeft(), 5);
    s.h.runFor(2.0, 0.25f);
    EXPECT_EQ(s.manager().rewardedSecondsLeft(), 3);
    EXPECT_EQ(s.probe("Shop").paid, 0);
    // The total is now 5.25 s, just past the end. Nobody closes the video here, so it has to
    // finish and report by itself although game time stands still.
    s.h.runFor(3.0, 0.25f);
    EXPECT_EQ(s.manager().showing(), plat::AdKind::None);
    EXPECT_EQ(s.probe("Shop").paid, 1);
}
