#include "platform/text/NumberFormat.h"

#include <charconv>
#include <cstdint>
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

std::string icuText(icu::NumberFormat& f, double value) {
    icu::UnicodeString out;
    f.format(value, out);
    std::string utf8;
    out.toUTF8String(utf8);
    return utf8;
}

// How the culture writes a grouped whole number, read back from its formatter: the sign, the
// separator between groups of three, and the fewest digits that get one (some cultures leave four
// digits whole). Counters write a number on every step of every hit, and going through ICU for it
// was most of a payout's time; the plain digits are used only for a culture whose every probe they
// write exactly as ICU does.
class IntGrouping {
public:
    void learn(icu::NumberFormat* f) {
        usable_ = false;
        if (!f) return;
        const std::string million = icuText(*f, 1234567), seven = icuText(*f, -7);
        const size_t middle = million.find("234");
        if (million.size() < 8 || million.front() != '1' || middle == std::string::npos || middle < 2) return;
        separator_ = million.substr(1, middle - 1);
        if (seven.size() < 2 || seven.back() != '7') return;
        minus_ = seven.substr(0, seven.size() - 1);
        fewestGrouped_ = icuText(*f, 1234) == "1234" ? 5 : 4;
        static constexpr int32_t kProbes[] = {0,      7,       -7,       999,      1000,       -1000,     9999,
                                              10000,  -10000,  12345,    99999,    123456,     1234567,   12345678,
                                              123456789, INT32_MAX, INT32_MIN, -99999};
        usable_ = true;
        for (const int32_t v : kProbes)
            if (write(v) != icuText(*f, v)) usable_ = false;
    }
    bool usable() const { return usable_; }
    std::string write(int32_t value) const {
        char digits[16];
        const uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
        const auto end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
        const size_t count = static_cast<size_t>(end - digits);
        std::string out;
        out.reserve(minus_.size() + count + separator_.size() * (count / 3));
        if (value < 0) out += minus_;
        const bool grouped = static_cast<int>(count) >= fewestGrouped_;
        for (size_t i = 0; i < count; ++i) {
            if (grouped && i > 0 && (count - i) % 3 == 0) out += separator_;
            out += digits[i];
        }
        return out;
    }

private:
    bool usable_ = false;
    std::string minus_, separator_;
    int fewestGrouped_ = 4;
};

// Formatters are costly to build and counters format every step: keep the two the game uses.
struct KeptFormats {
    std::string builtFor;
    std::unique_ptr<icu::NumberFormat> groupedInt, twoDecimals;
    IntGrouping grouping;
};

KeptFormats& keptFormats() {
    static KeptFormats kept;
    if (kept.builtFor != NumberFormat::culture()) {
        kept.groupedInt = makeFormat(0, true);
        kept.twoDecimals = makeFormat(2, false);
        kept.grouping.learn(kept.groupedInt.get());
        kept.builtFor = NumberFormat::culture();
    }
    return kept;
}

std::string render(double value, int decimals, bool grouping) {
    KeptFormats& kept = keptFormats();
    icu::NumberFormat* f = (decimals == 0 && grouping) ? kept.groupedInt.get() : (decimals == 2 && !grouping) ? kept.twoDecimals.get() : nullptr;
    std::unique_ptr<icu::NumberFormat> other;
    if (!f) {
        other = makeFormat(decimals, grouping);
        f = other.get();
    }
    if (!f) return std::to_string(value);
    return icuText(*f, value);
}

}  // namespace

void NumberFormat::setCulture(const std::string& locale) { culture_ = locale.empty() ? "en" : locale; }

const std::string& NumberFormat::culture() { return culture_; }

std::string NumberFormat::grouped(long long value) {
    const IntGrouping& grouping = keptFormats().grouping;
    if (grouping.usable() && value >= INT32_MIN && value <= INT32_MAX) return grouping.write(static_cast<int32_t>(value));
    return render(static_cast<double>(value), 0, true);
}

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
