#pragma once
// The ad mediation manager: banners, interstitials, rewarded videos with a watched-to-the-end
// report, and return-to-app ads. It keeps what is on screen as plain state, so the renderer draws
// the overlay from it and replays and tests can finish or cut an ad the way a player would.
//
// Reports (a rewarded video watched to the end, an ad closed) are queued and delivered by
// `dispatchEvents`, which the engine calls once per frame on the main thread, unless the service
// was told to deliver them where they arise (Ads::setDeliverOnMainThread(false)).
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/AdsBannerView.h"

namespace plat {

enum class AdKind { None, Interstitial, Rewarded, ReturnToApp };

class AdsManager {
  public:
    using CompletedListener = std::function<void()>;
    // `kind` of the ad that left the screen; `watched` is true only for a rewarded video that ran
    // to its end.
    using ClosedListener = std::function<void(AdKind kind, bool watched)>;

    explicit AdsManager(std::string managerId);
    virtual ~AdsManager() = default;
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;

    const std::string& managerId() const { return managerId_; }
    // The language its ads speak ("de"; empty: English), the device's when the manager was made.
    const std::string& language() const { return language_; }
    void setLanguage(std::string language) { language_ = std::move(language); }
    void initialize();
    bool initialized() const { return initialized_; }

    std::shared_ptr<AdsBannerView> createBanner(AdsBannerSize size);
    // Neither call blocks: the ad goes on screen and the caller carries on. False when it could
    // not be shown (not initialised, no ad ready, or another ad is on screen); no report follows.
    bool showInterstitial();
    bool showRewarded();
    void setReturnToAppAds(bool on) { returnToAppAds_ = on; }

    // Listeners are removed by the token they were given.
    int subscribeRewardedCompleted(CompletedListener listener);
    void unsubscribeRewardedCompleted(int token);
    int subscribeClosed(ClosedListener listener);
    void unsubscribeClosed(int token);

    // What is on screen.
    AdKind showing() const { return showing_; }
    // Whole seconds left on the rewarded video's countdown (0 once it ran out).
    int rewardedSecondsLeft() const;
    // How much of the rewarded video has run, 0 to 1.
    float rewardedProgress() const;
    std::vector<std::shared_ptr<const AdsBannerView>> visibleBanners() const;
    // How many ads of a kind went on screen in this run.
    int shownCount(AdKind kind) const { return shown_[static_cast<size_t>(kind)]; }

    // What the player does: the video runs to its end, or the close button is pressed.
    void completeShowing();
    void closeShowing();

    // Once per frame with real (unscaled) time.
    virtual void tick(float realDelta);
    void onAppFocus(bool focused);
    void dispatchEvents();

    static constexpr float kRewardedSeconds = 5;
    // A return-to-app ad waits this long (real seconds) after the last full-screen ad left, so
    // switching back and forth between apps does not bring one ad after another.
    static constexpr double kReturnToAppSpacing = 180;

  protected:
    // Whether an ad of this kind is ready to show now.
    virtual bool hasFill(AdKind kind) const = 0;
    // The local service runs the video's countdown by itself; the scripted one waits to be told.
    virtual bool countsDownByItself() const = 0;

  private:
    bool present(AdKind kind);
    void leaveScreen(bool watched);
    void report(std::function<void()> event);

    std::string managerId_;
    std::string language_;
    bool initialized_ = false;
    bool returnToAppAds_ = false;
    bool lostFocus_ = false;
    AdKind showing_ = AdKind::None;
    float rewardedLeft_ = 0;
    double lastAdEnded_ = -kReturnToAppSpacing;
    std::vector<std::weak_ptr<AdsBannerView>> banners_;
    std::vector<std::pair<int, CompletedListener>> completedListeners_;
    std::vector<std::pair<int, ClosedListener>> closedListeners_;
    int nextToken_ = 1;
    std::vector<std::function<void()>> pendingEvents_;
    std::array<int, 4> shown_{};
};

}  // namespace plat
