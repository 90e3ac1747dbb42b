#include "menu/AdRequest.h"

#include "menu/AdService.h"
#include "platform/Audio.h"
#include "platform/SaveStore.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/TypeRegistry.h"

void AdRequest::ShowRewarded() {
    // The handler runs from this video's own close report, not as the service's completion action;
    // the request still replaces that action, so one left by another button cannot pay for it.
    AdService* ads = AdService::instance.get();
    const bool shown = ads && ads->ShowRewarded(*this, [] {}, [this](bool watched) { finish(watched); });
    if (!shown) finish(false);
}

void AdRequest::ShowInterstitial() {
    AdService* ads = AdService::instance.get();
    if (ads && ads->ShowInterstitial(*this, [this] { finish(false); })) return;
    // No ad took the app's focus, so nothing else would lift the audio pause that the interstitial
    // countdown puts on before its break.
    plat::Audio::setPaused(false);
    finish(false);
}

void AdRequest::finish(bool watched) {
    const std::string who = "AdRequest " + gameObject()->path();
    if (watched) {
        plat::callBindings(onWatched, who);
    } else {
        for (const std::string& key : clearWhenCut) plat::SaveStore::shared().setInt(key, 0);
    }
    plat::callBindings(onClosed, who);
    plat::Time::setTimeScale(1);
}

RAGROOM_TYPE(AdRequest) {
    t.field("onWatched", &AdRequest::onWatched);
    t.field("onClosed", &AdRequest::onClosed);
    t.field("clearWhenCut", &AdRequest::clearWhenCut);
    t.op("ShowRewarded", &AdRequest::ShowRewarded);
    t.op("ShowInterstitial", &AdRequest::ShowInterstitial);
}
