// The game keeps its two number formatters between calls and builds them again only when the
// culture changes, and writes grouped whole numbers itself once it has read the culture's grouping
// back from ICU. Whatever culture came before, what it writes must be exactly what a formatter made
// afresh for the culture writes, rounding half to even.
#include "platform/text/NumberFormat.h"

#include <climits>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

namespace {

std::string freshlyFormatted(const char* culture, double value, int decimals, bool grouping) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> f(icu::NumberFormat::createInstance(icu::Locale(culture), status));
    EXPECT_TRUE(U_SUCCESS(status) && f) << culture;
    if (!f) return {};
    f->setMinimumFractionDigits(decimals);
    f->setMaximumFractionDigits(decimals);
    f->setGroupingUsed(grouping);
    f->setRoundingMode(icu::NumberFormat::kRoundHalfEven);
    icu::UnicodeString out;
    f->format(value, out);
    std::string utf8;
    out.toUTF8String(utf8);
    return utf8;
}

TEST(NumberFormat, KeptFormattersWriteWhatAFreshOneWritesInEveryLanguage) {
    const char* cultures[] = {"en", "ru", "de", "fr", "es", "pt", "ja", "zh"};
    // Around each group boundary (Spanish leaves four digits whole), and past 32 bits.
    const long long counts[] = {0,       7,        -7,        999,       1000,        -1000,       1234,
                                9999,    10000,    -10000,    12345,     35121,       99999,       100000,
                                1234567, -1234567, 12345678,  123456789, INT_MAX,     INT_MIN,     3000000000LL,
                                -3000000000LL};
    // Halves on both sides of even digits, and a float's value as a health bar shows it.
    const double amounts[] = {0, 37.5, 0.125, 0.135, 2.675, 1.005, 99.995, -0.005, 1234.5, static_cast<double>(87.3f)};
    for (int round = 0; round < 2; ++round)
        for (const char* culture : cultures) {
            SCOPED_TRACE(culture);
            plat::NumberFormat::setCulture(culture);
            for (const long long n : counts)
                EXPECT_EQ(plat::NumberFormat::grouped(n), freshlyFormatted(culture, static_cast<double>(n), 0, true)) << n;
            for (const double x : amounts) EXPECT_EQ(plat::NumberFormat::fixed(x, 2), freshlyFormatted(culture, x, 2, false)) << x;
        }
    plat::NumberFormat::setCulture("en");
}

}  // namespace
