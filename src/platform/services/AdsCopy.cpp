/*
 * Reads a JSON table of ad texts per language and answers lookups from a cached copy.
 * `forLanguage` fills its static table through `readTable`, then tries the language, then "en",
 * then falls back to empty texts. A table counts as a whole: one bad entry fails the read, and the
 * cache drops what was read before it.
 */
#include "platform/services/AdsCopy.h"

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"

namespace plat {
namespace {

using nlohmann::json;

struct CopyTable {
    std::string assetsDir;  // where it was read from
    std::map<std::string, AdsCopy> byLanguage;
};

// One language's entry; every key must be there as a string.
bool readEntry(const json& j, const std::string& where, AdsCopy& out, std::string& error) {
    if (!j.is_object()) {
        error = where + ": expected an object of texts";
        return false;
    }
    // Pairs each JSON key with the member it fills, so one loop checks and copies them all. Keys
    // outside this list are ignored.
    for (auto [key, field] : {std::pair{"adLabel", &AdsCopy::adLabel}, {"bannerLine", &AdsCopy::bannerLine},
                              {"play", &AdsCopy::play}, {"breakLine", &AdsCopy::breakLine},
                              {"videoLine", &AdsCopy::videoLine}, {"welcomeBack", &AdsCopy::welcomeBack}}) {
        const auto it = j.find(key);
        if (it == j.end() || !it->is_string()) {
            error = where + "/" + key + ": expected a text";
            return false;
        }
        out.*field = it->get<std::string>();
    }
    return true;
}

bool readTable(const std::string& path, std::map<std::string, AdsCopy>& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot read the ads' texts";
        return false;
    }
    // With `false` as the last argument malformed JSON throws nothing; it yields a discarded
    // value, tested next.
    const json j = json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = path + ": /: expected an object with one entry per language";
        return false;
    }
    for (const auto& [language, entry] : j.items()) {
        AdsCopy copy;
        if (!readEntry(entry, path + ": /" + language, copy, error)) return false;
        out.emplace(language, std::move(copy));
    }
    if (!out.contains("en")) {
        error = path + ": /en: missing (the words for every language the file lacks)";
        return false;
    }
    return true;
}

}  // namespace

// The reference points into the static table and holds until a folder change rebuilds it, so don't
// keep it for long.
const AdsCopy& AdsCopy::forLanguage(const std::string& language) {
    static CopyTable table;
    static const AdsCopy none;
    // An empty map means nothing was read yet: a good read holds at least "en", a failed one the
    // placeholder.
    if (table.byLanguage.empty() || table.assetsDir != SceneLoader::assetsDir()) {
        table.assetsDir = SceneLoader::assetsDir();
        table.byLanguage.clear();
        std::string error;
        if (!readTable(SceneLoader::assetPath(kFile), table.byLanguage, error)) {
            Log::errorf("ads: {}; the ads show no words", error);
            table.byLanguage.clear();
            table.byLanguage.emplace("", none);  // read once per folder, not once per frame
        }
    }
    if (const auto it = table.byLanguage.find(language); it != table.byLanguage.end()) return it->second;
    if (const auto it = table.byLanguage.find("en"); it != table.byLanguage.end()) return it->second;
    return none;
}

}  // namespace plat
