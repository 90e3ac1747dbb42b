/*
 * Animates a label from one number to another with a sequence that changes the text, waits and
 * repeats. A new value stops the running count before the next begins, so two counts do not write
 * to the same label. The two counter classes share all of this and differ in the static instance
 * they claim on awake, where a later object of the same class replaces an earlier one.
 */
#include "economy/_MainScore.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/text/NumberFormat.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"

using plat::Log;

void _MainScore::awake() {
    Text = plat::Ref<plat::UiText>(gameObject()->getComponent<plat::UiText>());
    // The call is virtual, so a _MainScore_Kr fills its own static and leaves the one of
    // _MainScore alone.
    claimInstance();
}

void _MainScore::claimInstance() { instance = plat::Ref<_MainScore>(this); }

void _MainScore_Kr::claimInstance() { instance = plat::Ref<_MainScore_Kr>(this); }

void _MainScore::setValue(int v) {
    UpdateText(v);
    _value = v;
}

void _MainScore::prom() { UpdateText(Value()); }

void _MainScore::UpdateText(int newValue) {
    // The flag is not reset when a count ends, so stopSequence is also called for a count that has
    // already finished.
    if (countStarted_) {
        stopSequence(counting_);
        Log::info("Update If");
    }
    counting_ = startSequence(CountText(newValue));
    countStarted_ = true;
    Log::info("Update No If");
}

plat::Sequence _MainScore::CountText(int newValue) {
    const double wait = 1.0 / CountFPS;  // one wait for every step of this count
    // The start is the last target, not the number on the label: a count to 100 that is cut off at
    // 60 is followed by one that starts from 100.
    int previousValue = _value;
    Log::info("CountText");
    const float stepsPerCount = Duration * static_cast<float>(CountFPS);
    // The negated test also catches NaN. CountFPS needs its own test because two negative settings
    // would multiply to a positive number of steps.
    if (!(stepsPerCount > 0) || CountFPS <= 0) {
        // A counter set up with no time to count in shows the target at once.
        Log::warnf("counter {}: Duration x CountFPS must be positive; showing {} at once", gameObject()->path(), newValue);
        if (plat::UiText* label = Text.get()) label->setText(plat::NumberFormat::format(newValue, NumberFormat));
        co_return;
    }
    const int32_t d = plat::wrapSub(newValue, previousValue);
    const float s = static_cast<float>(d) / stepsPerCount;
    // Rounding away from zero keeps the step from becoming 0, which would make the loops below
    // endless. With the defaults there are 30 steps per count, so going from 0 to 100 gives 3.33,
    // rounded up to 4, and takes 25 steps.
    const int32_t step = d < 0 ? plat::toInt32(std::floor(s)) : plat::toInt32(std::ceil(s));
    // The lambda captures by reference; previousValue lives in the sequence's own frame, so it
    // stays valid across the waits.
    auto show = [&](const char* logPrefix) {
        std::string text = plat::NumberFormat::format(previousValue, NumberFormat);
        if (plat::UiText* label = Text.get()) label->setText(text);
        Log::infof("{}{}", logPrefix, text);
    };
    if (previousValue < newValue) {
        while (previousValue < newValue) {
            previousValue = plat::wrapAdd(previousValue, step);
            // The rounded step can overshoot, so the last one is cut to the target: from 0 to 70
            // in steps of 3, the count reaches 69 and then shows 70 instead of 72.
            if (previousValue > newValue) previousValue = newValue;
            show("NumberFormat");
            co_await plat::gameSeconds(wait);
        }
    } else {
        while (newValue < previousValue) {
            previousValue = plat::wrapAdd(previousValue, step);
            if (previousValue < newValue) previousValue = newValue;
            show("NumberFormat1");
            co_await plat::gameSeconds(wait);
        }
    }
}

template <typename T>
static void describeCounter(plat::TypeBuilder<T>& t) {
    t.field("Text", &_MainScore::Text);
    t.field("CountFPS", &_MainScore::CountFPS);
    t.field("Duration", &_MainScore::Duration);
    t.field("NumberFormat", &_MainScore::NumberFormat);
    t.op("prom", &T::prom);
}

RAGROOM_TYPE(_MainScore) { describeCounter(t); }
RAGROOM_TYPE(_MainScore_Kr) { describeCounter(t); }
