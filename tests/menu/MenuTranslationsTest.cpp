// Every translated label of the main menu has a text in each of the eight interface languages.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "menu/LanguageManager.h"

namespace {

// Calls `check` with the object path and the texts of every TextLanguage under `node`.
template <typename Check>
void forEachTranslation(const nlohmann::json& node, const std::string& path, Check check) {
    if (node.is_array()) {
        for (const auto& child : node) forEachTranslation(child, path, check);
        return;
    }
    if (!node.is_object()) return;
    const std::string here = node.contains("name") ? path + "/" + node["name"].get<std::string>() : path;
    for (const auto& c : node.value("components", nlohmann::json::array()))
        if (c.value("type", "") == "TextLanguage")
            check(here, c.value("LanguageText", nlohmann::json::array()));
    forEachTranslation(node.value("children", nlohmann::json::array()), here, check);
    forEachTranslation(node.value("objects", nlohmann::json::array()), here, check);
}

}  // namespace

TEST(MenuTranslations, EveryTranslatedLabelHasAllEightLanguages) {
    std::ifstream in(std::string(RAGROOM_SOURCE_ASSETS) + "/scenes/menu.json");
    const nlohmann::json menu = nlohmann::json::parse(in);
    int labels = 0;
    forEachTranslation(menu, "", [&](const std::string& path, const nlohmann::json& texts) {
        ++labels;
        ASSERT_EQ(texts.size(), static_cast<size_t>(LanguageManager::kLanguageCount)) << path;
        for (size_t i = 0; i < texts.size(); ++i)
            EXPECT_FALSE(texts[i].get<std::string>().empty()) << path << " language " << i;
    });
    EXPECT_GT(labels, 0);
}
