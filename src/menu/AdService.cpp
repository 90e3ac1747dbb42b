#include "menu/AdService.h"

#include "platform/services/Ads.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"

void AdService::awake() {
    if (AdService* first = instance.get(); first && first != this) {
        // One ad object for the whole run: a later scene's copy goes before it starts, so the
        // banner and the pending completion action stay as the first one set them.
        dropped_ = true;
        scene()->destroy(gameObject());
        return;
    }
    instance = this;
    plat::Engine::instance().keepAcrossLoads(*gameObject());
}

void AdService::start() {
    if (dropped_) return;
    plat::Ads::setDeliverOnMainThread(true);
    noteLaunch();
    Init();
    ShowBanner(plat::AdsBannerPosition::BottomCenter);
}

void AdService::onDestroy() {
    if (dropped_) return;
    // The app is ending (or a test tears its world down): the service goes with its one object.
    HideBanner();
    _manager.reset();
    _lastAction.reset();
    _pendingClose.reset();
    _lastActionToken = _closedToken = 0;
    _firstLaunch = false;
    instance.reset();
}

void AdService::noteLaunch() {
    plat::SaveStore& store = plat::SaveStore::shared();
    _firstLaunch = !store.hasKey(kFirstLaunchDoneKey);
    if (_firstLaunch) store.setInt(kFirstLaunchDoneKey, 1);
}

void AdService::Init() {
    _manager = plat::Ads::createManager(0);
    if (!_manager) return;
    _manager->initialize();
    if (_lastAction) subscribeLastAction();
    _closedToken = _manager->subscribeClosed(&AdService::onAdClosed);
    // Ads on coming back to the app are interstitials too: none on the very first launch.
    _manager->setReturnToAppAds(!_firstLaunch);
}

void AdService::subscribeLastAction() {
    _lastActionToken = _manager->subscribeRewardedCompleted([action = _lastAction] {
        if (action->owner.get())
            action->run();
        else
            plat::Log::info("AdService: the video's reward belongs to a scene that is gone");
    });
}

bool AdService::showInterstitialNow() {
    if (!_manager) return false;
    if (_firstLaunch) {
        plat::Log::info("AdService: no interstitial on the first launch");
        return false;
    }
    return _manager->showInterstitial();
}

void AdService::ShowInterstitial() { showInterstitialNow(); }

bool AdService::ShowInterstitial(plat::Component& owner, std::function<void()> closed) {
    OwnedClose close{&owner, [closed = std::move(closed)](bool) { closed(); }};
    if (!showInterstitialNow()) {
        finishRequest(close, false);
        return false;
    }
    _pendingClose = std::make_shared<OwnedClose>(std::move(close));
    return true;
}

bool AdService::ShowRewarded(plat::Component& owner, std::function<void()> complete, ClosedAction closed) {
    OwnedClose close{&owner, std::move(closed), true};
    if (!_manager) {
        finishRequest(close, false);
        return false;
    }
    if (_lastAction) _manager->unsubscribeRewardedCompleted(_lastActionToken);
    _lastAction = std::make_shared<OwnedAction>(OwnedAction{&owner, std::move(complete)});
    subscribeLastAction();
    if (!_manager->showRewarded()) {
        finishRequest(close, false);
        return false;
    }
    _pendingClose = std::make_shared<OwnedClose>(std::move(close));
    return true;
}

void AdService::ShowBanner(plat::AdsBannerPosition position) {
    HideBanner();
    if (!_manager) return;
    _lastAdView = _manager->createBanner(plat::AdsBannerSize{});
    _lastAdView->setPosition(position);
    _lastAdView->show();
}

void AdService::HideBanner() {
    if (!_lastAdView) return;
    _lastAdView->hide();
    _lastAdView.reset();
}

void AdService::onAdClosed(plat::AdKind kind, bool watched) {
    // The service shows return-to-app ads by itself; nobody waits for those.
    if (kind == plat::AdKind::ReturnToApp || !_pendingClose) return;
    const OwnedClose close = std::move(*_pendingClose);
    _pendingClose.reset();
    finishRequest(close, watched);
}

void AdService::finishRequest(const OwnedClose& close, bool watched) {
    if (close.run && close.owner.get()) close.run(watched);
    // A video request pauses the game; its close handlers are bound by the scene and not all of
    // them resume it, so the service does, whatever became of the video.
    if (close.rewarded) plat::Time::setTimeScale(1);
}

RAGROOM_TYPE(AdService) {}
