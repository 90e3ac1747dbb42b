/*
 * Keeps at most one full-screen ad as plain state and turns its end into reports to listeners. A
 * showing starts in `present`; the countdown in `tick`, `completeShowing` and `closeShowing` all
 * end it through `leaveScreen`, which clears the state before reporting, so a listener can ask for
 * the next ad at once. `report` runs an event on the spot or queues it for `dispatchEvents`.
 * Banners are tracked apart from this and may be visible at the same time.
 */
#include "platform/services/AdsManager.h"

#include <algorithm>
#include <cmath>

#include "platform/services/Ads.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace plat {

namespace {

const char* kindName(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::Rewarded:
            return "rewarded video";
        case AdKind::ReturnToApp:
            return "return-to-app ad";
        case AdKind::None:
            break;
    }
    return "no ad";
}

// Listeners may subscribe or unsubscribe while a report runs; each one is looked up by its token
// right before it is called, so a listener removed by an earlier one is not called.
template <typename Listener, typename... Args>
void callEach(std::vector<std::pair<int, Listener>>& listeners, Args... args) {
    // Tokens are gathered up front, so a listener added during the report is first called by the
    // next one.
    std::vector<int> tokens;
    for (const auto& entry : listeners) tokens.push_back(entry.first);
    for (int token : tokens) {
        auto it = std::find_if(listeners.begin(), listeners.end(),
                               [token](const auto& e) { return e.first == token; });
        if (it == listeners.end()) continue;
        // Called through a copy: a listener that unsubscribes itself would otherwise destroy the
        // function while it runs.
        Listener listener = it->second;
        listener(args...);
    }
}

template <typename Listener>
void removeToken(std::vector<std::pair<int, Listener>>& listeners, int token) {
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(),
                                   [token](const auto& e) { return e.first == token; }),
                    listeners.end());
}

}  // namespace

AdsManager::AdsManager(std::string managerId) : managerId_(std::move(managerId)) {}

void AdsManager::initialize() {
    initialized_ = true;
    Log::infof("ads: manager {} ready", managerId_);
}

std::shared_ptr<AdsBannerView> AdsManager::createBanner(AdsBannerSize size) {
    auto view = std::make_shared<AdsBannerView>(size);
    // Only weak references are kept, so released views leave expired entries behind; they are
    // swept out whenever a new banner is made.
    banners_.erase(
        std::remove_if(banners_.begin(), banners_.end(), [](const auto& w) { return w.expired(); }),
        banners_.end());
    banners_.push_back(view);
    return view;
}

bool AdsManager::showInterstitial() { return present(AdKind::Interstitial); }

bool AdsManager::showRewarded() { return present(AdKind::Rewarded); }

bool AdsManager::present(AdKind kind) {
    if (!initialized_) {
        Log::warnf("ads: {} asked for before the manager was initialised", kindName(kind));
        return false;
    }
    if (showing_ != AdKind::None) {
        Log::infof("ads: {} not shown, a {} is on screen", kindName(kind), kindName(showing_));
        return false;
    }
    if (!hasFill(kind)) {
        Log::infof("ads: no {} ready", kindName(kind));
        return false;
    }
    showing_ = kind;
    // Only a rewarded video has a countdown; the other kinds stay until they are closed or
    // completed.
    rewardedLeft_ = kind == AdKind::Rewarded ? kRewardedSeconds : 0;
    ++shown_[static_cast<size_t>(kind)];
    Log::infof("ads: {} shown", kindName(kind));
    return true;
}

int AdsManager::subscribeRewardedCompleted(CompletedListener listener) {
    // Both listener lists draw from the same counter, so a token passed to the wrong unsubscribe
    // matches nothing.
    completedListeners_.emplace_back(nextToken_, std::move(listener));
    return nextToken_++;
}

void AdsManager::unsubscribeRewardedCompleted(int token) { removeToken(completedListeners_, token); }

int AdsManager::subscribeClosed(ClosedListener listener) {
    closedListeners_.emplace_back(nextToken_, std::move(listener));
    return nextToken_++;
}

void AdsManager::unsubscribeClosed(int token) { removeToken(closedListeners_, token); }

int AdsManager::rewardedSecondsLeft() const {
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only when the time is gone.
    return showing_ == AdKind::Rewarded ? static_cast<int>(std::ceil(std::max(0.0f, rewardedLeft_))) : 0;
}

float AdsManager::rewardedProgress() const {
    return showing_ == AdKind::Rewarded ? std::clamp(1 - rewardedLeft_ / kRewardedSeconds, 0.0f, 1.0f) : 0;
}

std::vector<std::shared_ptr<const AdsBannerView>> AdsManager::visibleBanners() const {
    std::vector<std::shared_ptr<const AdsBannerView>> out;
    for (const auto& weak : banners_)
        if (auto view = weak.lock(); view && view->visible()) out.push_back(view);
    return out;
}

void AdsManager::completeShowing() {
    if (showing_ == AdKind::None) return;
    // Only a rewarded video can count as watched; completing another kind reports the same as
    // closing it.
    leaveScreen(showing_ == AdKind::Rewarded);
}

void AdsManager::closeShowing() {
    if (showing_ == AdKind::None) return;
    leaveScreen(false);
}

void AdsManager::tick(float realDelta) {
    if (showing_ != AdKind::Rewarded || !countsDownByItself()) return;
    // A negative or non-finite delta counts as zero, since NaN would stick in `rewardedLeft_` and
    // the countdown would never end.
    rewardedLeft_ -= std::isfinite(realDelta) ? std::max(0.0f, realDelta) : 0.0f;
    if (rewardedLeft_ <= 0) leaveScreen(true);
}

void AdsManager::onAppFocus(bool focused) {
    if (!focused) {
        lostFocus_ = true;
        return;
    }
    // Gaining focus counts only after a loss, so a first focus event at start brings no ad.
    if (!lostFocus_) return;
    lostFocus_ = false;
    if (!returnToAppAds_ || showing_ != AdKind::None) return;
    // With a spacing of 180, an ad that ended at second 100 blocks this until second 280.
    // `lastAdEnded_` starts at -180, so the first return is not held back.
    if (Time::realtimeSinceStartup() - lastAdEnded_ < kReturnToAppSpacing) {
        Log::info("ads: no return-to-app ad so soon after the last ad");
        return;
    }
    present(AdKind::ReturnToApp);
}

void AdsManager::leaveScreen(bool watched) {
    const AdKind kind = showing_;
    showing_ = AdKind::None;
    rewardedLeft_ = 0;
    lastAdEnded_ = Time::realtimeSinceStartup();
    Log::infof("ads: {} closed{}", kindName(kind), watched ? ", watched to the end" : "");
    // For a watched video the completed listeners hear of it before the closed ones, in both
    // delivery modes.
    if (watched) report([this] { callEach(completedListeners_); });
    report([this, kind, watched] { callEach(closedListeners_, kind, watched); });
}

void AdsManager::report(std::function<void()> event) {
    if (Ads::deliverOnMainThread())
        pendingEvents_.push_back(std::move(event));
    else
        event();
}

void AdsManager::dispatchEvents() {
    // A report may lead to another (an action that asks for the next ad); those wait a frame.
    std::vector<std::function<void()>> due;
    // Swapping empties the queue first, so events added meanwhile don't grow the vector being
    // walked.
    due.swap(pendingEvents_);
    for (auto& event : due) event();
}

}  // namespace plat
