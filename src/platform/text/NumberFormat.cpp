#include "platform/text/NumberFormat.h"

#include <charconv>
#include <memory>

#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include "platform/core/Log.h"

namespace plat {
namespace {

std::unique_ptr<icu::NumberFormat> makeFormat(int decimals, bool grouping) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> f(icu::NumberFormat::createInstance(icu::Locale(NumberFormat::culture().c_str()), status));
    if (U_FAILURE(status) || !f) return nullptr;
    f->setMinimumFractionDigits(decimals);
    f->setMaximumFractionDigits(decimals);
    f->setGroupingUsed(grouping);
    // Rounding is half-even, ICU's own default. Set explicitly, it would send every number through
    // a slower path that allocates on each format, and counters format every step.
    return f;
}

std::string render(double value, int decimals, bool grouping) {
    // Formatters are costly to build and counters format every step: keep the two the game uses.
    static std::string builtFor;
    static std::unique_ptr<icu::NumberFormat> groupedInt, twoDecimals;
    if (builtFor != NumberFormat::culture()) {
        groupedInt = makeFormat(0, true);
        twoDecimals = makeFormat(2, false);
        builtFor = NumberFormat::culture();
    }
    icu::NumberFormat* f = (decimals == 0 && grouping) ? groupedInt.get() : (decimals == 2 && !grouping) ? twoDecimals.get() : nullptr;
    std::unique_ptr<icu::NumberFormat> other;
    if (!f) {
        other = makeFormat(decimals, grouping);
        f = other.get();
    }
    if (!f) return std::to_string(value);
    icu::UnicodeString out;
    f->format(value, out);
    std::string utf8;
    out.toUTF8String(utf8);
    return utf8;
}

}  // namespace

void NumberFormat::setCulture(const std::string& locale) { culture_ = locale.empty() ? "en" : locale; }

const std::string& NumberFormat::culture() { return culture_; }

std::string NumberFormat::grouped(long long value) { return render(static_cast<double>(value), 0, true); }

std::string NumberFormat::fixed(double value, int decimals) { return render(value, decimals, false); }

std::string NumberFormat::padded(long long value, int minDigits) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

std::string NumberFormat::general(float value) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::string NumberFormat::format(double value, const std::string& pattern) {
    if (pattern == "N0") return grouped(static_cast<long long>(value));
    if (pattern == "0.00") return fixed(value, 2);
    if (pattern.empty() || pattern == "G") return general(static_cast<float>(value));
    Log::warnf("number format \"{}\" is not known; writing the plain number", pattern);
    return general(static_cast<float>(value));
}

}  // namespace plat
