#include "platform/ui/CountUpText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UiText.h"

namespace plat {

void CountUpText::onEnable() {
    // The number is written by whoever switched the label on, right after; it is read next frame.
    pending_ = true;
    counting_ = false;
}

void CountUpText::update() {
    UiText* label = gameObject()->getComponent<UiText>();
    if (!label) return;
    if (pending_) {
        pending_ = false;
        const std::string& text = label->text;
        const size_t skip = text.compare(0, prefix.size(), prefix) == 0 ? prefix.size() : 0;
        char* end = nullptr;
        const long long n = std::strtoll(text.c_str() + skip, &end, 10);
        if (end == text.c_str() + skip || *end != '\0') return;  // not a number: left as it is
        target_ = n;
        age_ = 0;
        counting_ = true;
    }
    if (!counting_) return;
    age_ += Time::unscaledDeltaTime();
    const float t = duration > 0 ? std::min(age_ / duration, 1.0f) : 1.0f;
    const float eased = 1 - (1 - t) * (1 - t);
    label->setText(prefix + std::to_string(std::llround(static_cast<double>(target_) * eased)));
    counting_ = t < 1;
}

}  // namespace plat

using namespace plat;

RAGROOM_TYPE(CountUpText) {
    t.field("prefix", &CountUpText::prefix);
    t.field("duration", &CountUpText::duration);
}
