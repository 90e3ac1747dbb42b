#include "menu/AdBreak.h"

#include "menu/AdService.h"
#include "platform/audio/Audio.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"

void AdBreak::Show() {
    AdService* ads = AdService::instance.get();
    if (ads && ads->ShowInterstitial(*this, [this] { finish(); })) return;
    // No ad took the app's focus, so regaining it will not lift the audio pause that the countdown
    // put on before its break: this does.
    plat::Audio::setPaused(false);
    if (!ads) finish();
}

void AdBreak::finish() {
    plat::callBindings(onClosed, "AdBreak " + gameObject()->path());
    plat::Time::setTimeScale(1);
}

RAGROOM_TYPE(AdBreak) {
    t.field("onClosed", &AdBreak::onClosed);
    t.op("Show", &AdBreak::Show);
}
