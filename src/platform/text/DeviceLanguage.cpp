/*
 * Turns locale names into a tag of language, script and region. Both sources, SDL and the
 * environment, hand their names as plain strings to the one parser, and names that fail to parse
 * or name no language are passed over in favour of the next. Nothing found is kept, so each call
 * of current asks the device again unless an override is set. The override is static state without
 * a lock, so a change to it must not overlap a call of current.
 */
#include "platform/text/DeviceLanguage.h"

#include <SDL_locale.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace plat {
namespace {

// An empty string is refused explicitly because all_of is true for an empty range. The cast
// matters too: isalpha is undefined for a negative char, which a non-ASCII byte can be.
bool letters(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(),
                                     [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
}

bool digits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(),
                                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The first entry of a list that names a language; an empty tag when none does.
LocaleTag firstLanguage(const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (std::optional<LocaleTag> tag = DeviceLanguage::parse(name); tag && !tag->empty()) return *tag;
    return {};
}

// Empty pieces are kept, and the loop runs one step past the end to push the last one: "fr::de"
// gives "fr", "", "de". Even an empty text gives one empty piece, so parse may read parts[0]
// unchecked.
std::vector<std::string> splitOn(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t begin = 0;
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == separator) {
            parts.push_back(text.substr(begin, i - begin));
            begin = i + 1;
        }
    return parts;
}

}  // namespace

std::string LocaleTag::icuName() const {
    std::string name = language;
    if (!script.empty()) name += "_" + script;
    if (!region.empty()) name += "_" + region;
    return name;
}

std::optional<LocaleTag> DeviceLanguage::parse(const std::string& text) {
    std::string core = text.substr(0, text.find_first_of(".@"));  // no encoding, no modifier
    // The encoding is already cut here, so "C.UTF-8" matches as well.
    if (core == "C" || upper(core) == "POSIX") return LocaleTag{};
    std::replace(core.begin(), core.end(), '-', '_');
    const std::vector<std::string> parts = splitOn(core, '_');
    if (parts[0].size() < 2 || parts[0].size() > 3 || !letters(parts[0])) return std::nullopt;
    LocaleTag tag;
    tag.language = lower(parts[0]);
    // Script must come before region, each at most once: "zh-hant-tw" gives Hant and TW, "es_419"
    // a digit region, while "zh_TW_Hant" or a trailing separator as in "de_" rejects the whole
    // text.
    for (size_t i = 1; i < parts.size(); ++i) {
        const std::string& p = parts[i];
        if (p.size() == 4 && letters(p) && tag.script.empty() && tag.region.empty()) {
            tag.script = upper(p.substr(0, 1)) + lower(p.substr(1));
        } else if (((p.size() == 2 && letters(p)) || (p.size() == 3 && digits(p))) && tag.region.empty()) {
            tag.region = upper(p);
        } else {
            return std::nullopt;
        }
    }
    return tag;
}

LocaleTag DeviceLanguage::fromSdl() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return {};
    std::vector<std::string> names;
    // SDL ends the list with an entry whose language is null, and country may be null in any
    // entry. The strings are copied because SDL_free releases the whole list.
    for (const SDL_Locale* l = locales; l->language; ++l)
        names.push_back(std::string(l->language) +
                        (l->country ? std::string("_") + l->country : std::string()));
    SDL_free(locales);
    return firstLanguage(names);
}

LocaleTag DeviceLanguage::fromEnvironment() {
    // LANGUAGE is a list in order of preference ("fr:de"); LANG is one locale.
    if (const char* list = std::getenv("LANGUAGE"))
        if (LocaleTag tag = firstLanguage(splitOn(list, ':')); !tag.empty()) return tag;
    const char* lang = std::getenv("LANG");
    if (!lang) return {};
    std::optional<LocaleTag> tag = parse(lang);
    return tag ? *tag : LocaleTag{};
}

LocaleTag DeviceLanguage::current() {
    // An override holding an empty tag still counts, and SDL is not asked.
    if (override_) return *override_;
    LocaleTag tag = fromSdl();
    return tag.empty() ? fromEnvironment() : tag;
}

void DeviceLanguage::setOverride(const LocaleTag& tag) { override_ = tag; }

void DeviceLanguage::clearOverride() { override_.reset(); }

}  // namespace plat
