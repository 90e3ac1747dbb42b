#pragma once
// The game's one ad object. The first scene that holds one creates it and it stays until the app
// ends; copies in scenes loaded later are dropped. It keeps a banner at the bottom centre and
// offers interstitials and rewarded videos to the rest of the game. Callers reach it through
// `instance` and skip the ad when that is empty.
//
// Completion and close actions are tied to the component that asked: once that component is
// destroyed (its scene was unloaded) its actions never run.
#include <functional>
#include <memory>

#include "platform/services/AdsBannerView.h"
#include "platform/core/Script.h"

namespace plat {
class AdsManager;
enum class AdKind;
}  // namespace plat

class AdService : public plat::Script {
  public:
    static inline plat::Ref<AdService> instance;

    // `watched` is true only for a rewarded video that ran to its end.
    using ClosedAction = std::function<void(bool watched)>;

    void awake() override;
    void start() override;
    void onDestroy() override;

    // Shows an interstitial and returns at once. Never on the app's very first launch.
    void ShowInterstitial();
    // The same, then `closed` runs once the ad has left the screen, or at once when none was
    // shown. True when the ad went on screen.
    bool ShowInterstitial(plat::Component& owner, std::function<void()> closed);
    // Shows a rewarded video. `complete` runs on the main thread each time a video is reported
    // watched to the end, until a later request replaces it; never for a video closed early, not
    // shown, or with no video ready. `closed`, when given, runs once for this request: when the
    // video leaves the screen, or at once when it could not be shown. Either way the game is not
    // left paused: the time scale is back to 1 once the request is over. True when the video went
    // on screen.
    bool ShowRewarded(plat::Component& owner, std::function<void()> complete, ClosedAction closed = {});
    void ShowBanner(plat::AdsBannerPosition position);
    void HideBanner();

    // True during the app's very first run (no interstitials then).
    static bool firstLaunch() { return _firstLaunch; }
    static constexpr const char* kFirstLaunchDoneKey = "ads_first_launch_done";

  private:
    struct OwnedAction {
        plat::Ref<plat::Component> owner;
        std::function<void()> run;
    };
    struct OwnedClose {
        plat::Ref<plat::Component> owner;
        ClosedAction run;
        bool rewarded = false;
    };
    void Init();
    static void noteLaunch();
    static bool showInterstitialNow();
    static void subscribeLastAction();
    static void onAdClosed(plat::AdKind kind, bool watched);
    static void finishRequest(const OwnedClose& close, bool watched);

    bool dropped_ = false;  // a copy from a later scene: it never starts

    static inline std::shared_ptr<plat::AdsManager> _manager;
    static inline std::shared_ptr<plat::AdsBannerView> _lastAdView;
    static inline std::shared_ptr<OwnedAction> _lastAction;
    static inline int _lastActionToken = 0;
    static inline int _closedToken = 0;
    static inline std::shared_ptr<OwnedClose> _pendingClose;
    static inline bool _firstLaunch = false;
};
