/*
 * Asks the ad service for a rewarded video and runs one of two binding lists, depending on how it
 * ended. Without a service the early-close path runs at once.
 */
#include "menu/RewardedVideoButton.h"

#include "menu/AdService.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"

void RewardedVideoButton::Show() {
    AdService* ads = AdService::instance.get();
    if (!ads) {
        plat::Log::infof("{}: no ad service in this run; the video is skipped", gameObject()->path());
        closedEarly();
        return;
    }
    // The callbacks capture a handle instead of the raw pointer, and look it up when they run,
    // because the button may be gone by the time the video ends.
    plat::Ref<RewardedVideoButton> self(this);
    ads->ShowRewarded(
        *this,
        [self] {
            if (RewardedVideoButton* b = self.get())
                plat::callBindings(b->onWatched, b->gameObject()->path() + " (video watched)");
        },
        [self](bool watched) {
            if (RewardedVideoButton* b = self.get(); b && !watched) b->closedEarly();
        });
}

void RewardedVideoButton::closedEarly() {
    plat::callBindings(onClosedEarly, gameObject()->path() + " (video closed early)");
}

RAGROOM_TYPE(RewardedVideoButton) {
    t.field("onWatched", &RewardedVideoButton::onWatched);
    t.field("onClosedEarly", &RewardedVideoButton::onClosedEarly);
    t.op("Show", &RewardedVideoButton::Show);
}
