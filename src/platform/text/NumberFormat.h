#pragma once
// Numbers as the player's culture writes them, through ICU (works on machines with no system
// locales generated). "N0": grouped integer; "0.00": two decimals; "{0:00}"-style padding is done
// with `padded`; anything else: the shortest text that reads back to the same float.
#include <string>

namespace plat {

class NumberFormat {
public:
    // An ICU locale name: "en", "ru", "de", "fr", "es", "pt", "ja", "zh".
    static void setCulture(const std::string& locale);
    static const std::string& culture();
    static std::string format(double value, const std::string& pattern);
    static std::string grouped(long long value);                 // "N0"
    static std::string fixed(double value, int decimals);        // "0.00" with decimals = 2
    static std::string padded(long long value, int minDigits);   // "{0:00}"
    static std::string general(float value);                     // 12, 12.5

private:
    static inline std::string culture_ = "en";
};

}  // namespace plat
