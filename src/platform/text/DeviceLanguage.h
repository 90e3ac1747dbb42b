#pragma once
// The language the device is set to, as the first run needs it to pick the interface language.
// SDL's preferred locales come first; when SDL names none, the LANGUAGE and LANG environment
// variables are read the same way. "C" and "POSIX" (and an unset environment) name no language.
// A run may replace the device's answer (--lang), as if the device were set that way.
#include <optional>
#include <string>

namespace plat {

struct LocaleTag {
    std::string language;  // lower case, "de"; empty: the device names no language
    std::string region;    // upper case, "DE"; may be empty
    std::string script;    // title case, "Hans"; may be empty

    bool empty() const { return language.empty(); }
    // "de_DE", "zh_Hans_CN", "en": the name ICU and the number formats take.
    std::string icuName() const;
};

class DeviceLanguage {
  public:
    static LocaleTag current();
    // Reads "de_DE.UTF-8", "pt-BR", "zh_Hant_TW", "sr@latin"; nullopt for text that is no language
    // code at all. "C" and "POSIX" read as an empty tag (no language).
    static std::optional<LocaleTag> parse(const std::string& text);
    // From now on `current` answers `tag`; the caller has parsed and judged the code.
    static void setOverride(const LocaleTag& tag);
    static void clearOverride();

  private:
    static LocaleTag fromSdl();
    static LocaleTag fromEnvironment();
    static inline std::optional<LocaleTag> override_;
};

}  // namespace plat
