/*
 * One run of num makes one break: it waits, freezes time and sound, counts on the panel and runs
 * the bound actions. It does not repeat by itself; ads restores time and starts the next run.
 */
#include "menu/ADS50.h"

#include "platform/audio/Audio.h"
#include "platform/core/SetActive.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"

void ADS50::start() {
    plat::Time::setTimeScale(1);
    plat::setActive(panel, false);
    startSequence(num());
    plat::Time::setTimeScale(1);
}

plat::Sequence ADS50::num() {
    co_await plat::nextFrame();
    // Real time: the wait runs on while the game is paused.
    co_await plat::realSeconds(kSecondsBetweenBreaks);
    plat::setActive(panel, true);
    plat::Time::setTimeScale(0);
    // Nothing in this class lifts the audio pause, so whatever is bound to the countdown's end has
    // to see to it.
    plat::Audio::setPaused(true);
    for (const char* number : {"3", "2", "1"}) {
        setText(number);
        // Set again at each number, so a script that resumed time during the count is overruled
        // within a second.
        plat::Time::setTimeScale(0);
        co_await plat::realSeconds(1);
    }
    plat::Time::setTimeScale(0);
    plat::setActive(panel, false);
    plat::callBindings(onCountdownEnd, "ADS50 " + gameObject()->path());
}

void ADS50::ads() {
    plat::setActive(panel, false);
    plat::Time::setTimeScale(1);
    startSequence(num());
}

// Starts a further wait without touching the panel or the time scale.
void ADS50::c() { startSequence(num()); }

void ADS50::start_ADS() {
    plat::setActive(panel, true);
    plat::Time::setTimeScale(0);
}

void ADS50::setText(const std::string& value) {
    if (plat::UiText* label = text.get()) label->setText(value);
}

RAGROOM_TYPE(ADS50) {
    t.field("panel", &ADS50::panel);
    t.field("text", &ADS50::text);
    t.field("onCountdownEnd", &ADS50::onCountdownEnd);
    t.op("ads", &ADS50::ads);
    t.op("c", &ADS50::c);
    t.op("start_ADS", &ADS50::start_ADS);
}
