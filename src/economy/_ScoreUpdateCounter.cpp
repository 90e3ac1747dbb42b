#include "economy/_ScoreUpdateCounter.h"

#include <charconv>
#include <string>

#include "economy/_MainScore.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "platform/core/TypeRegistry.h"

void _ScoreUpdateCounter::start() {
    claimInstance();
    SetValue();
}

void _ScoreUpdateCounter::claimInstance() { instance = plat::Ref<_ScoreUpdateCounter>(this); }

void _ScoreUpdateCounter_Kr::claimInstance() { instance = plat::Ref<_ScoreUpdateCounter_Kr>(this); }

void _ScoreUpdateCounter::logBalance() { plat::Log::infof("Money_  {}", a); }

void _ScoreUpdateCounter::passToLabel(int value) {
    if (_MainScore* label = _MainScore::instance.get()) label->setValue(value);
}

void _ScoreUpdateCounter_Kr::passToLabel(int value) {
    if (_MainScore_Kr* label = _MainScore_Kr::instance.get()) label->setValue(value);
}

void _ScoreUpdateCounter::SetValue() {
    a = plat::SaveStore::shared().getInt(balanceKey());
    // Nothing the game does takes a balance below 0, so a negative one came from outside: say so.
    if (a < 0) plat::Log::warnf("saved balance \"{}\" is negative: {}", balanceKey(), a);
    plat::UiInputField* field = inputField.get();
    if (!field) {
        plat::Log::warnf("{}: no input field is set; the counter cannot be refreshed", gameObject()->path());
        return;
    }
    field->setText(std::to_string(a));
    logBalance();
    // The value goes through the field's text, as a typed value would: a field that cut it short
    // leaves the counter as it was.
    const std::string& text = field->text();
    int parsed = 0;
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (err != std::errc() || end != text.data() + text.size() || text.empty()) return;
    passToLabel(parsed);
}

template <typename T>
static void describeRefresher(plat::TypeBuilder<T>& t) {
    t.field("inputField", &_ScoreUpdateCounter::inputField);
    t.op("SetValue", &T::SetValue);
}

RAGROOM_TYPE(_ScoreUpdateCounter) { describeRefresher(t); }
RAGROOM_TYPE(_ScoreUpdateCounter_Kr) { describeRefresher(t); }
