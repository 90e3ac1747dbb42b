// Every label of every scene the game ships reads on a phone: in each interface language, the size it
// is drawn at once it has shrunk to fit its box is at least 16 px on the 1280x720 screen. Labels of
// panels that open later count too, so the scenes are read as loaded, before any panel is hidden.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "menu/LanguageManager.h"
#include "menu/TextLanguage.h"
#include "platform/core/SceneObject.h"
#include "platform/text/FontSet.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiText.h"
#include "support/SceneHarness.h"
#include "support/SceneText.h"

namespace {

constexpr int kSmallestReadablePx = 16;

std::vector<std::string> shippedScenes() {
    std::ifstream in(std::string(RAGROOM_SOURCE_ASSETS) + "/scenes/build.json");
    return nlohmann::json::parse(in).at("scenes").get<std::vector<std::string>>();
}

void replaceAll(std::string& text, const std::string& mark, const std::string& with) {
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
        text.replace(at, mark.size(), with);
}

// The texts a label shows, by language: its translations, or its one text when it has none.
std::vector<std::string> shownTexts(const plat::SceneObject& o, const plat::UiText& label) {
    const TextLanguage* translated = o.getComponent<TextLanguage>();
    if (!translated) return {label.text};
    std::vector<std::string> texts = translated->LanguageText;
    for (std::string& t : texts) {
        replaceAll(t, "< >", "\n");
        replaceAll(t, "<>", "\n");
    }
    return texts;
}

std::string escaped(std::string text) {
    replaceAll(text, "\n", "\\n");
    return text;
}

}  // namespace

TEST(ReadableText, EveryLabelOfEveryShippedSceneIsDrawnAtLeast16PxInEachLanguage) {
    plat::FontSet fonts;
    ASSERT_TRUE(fonts.init());
    ASSERT_TRUE(fonts.hasCjk()) << "the Japanese and Chinese labels cannot be measured";
    std::ostringstream small;
    int measured = 0;
    for (const std::string& file : shippedScenes()) {
        SceneHarness h(sceneText(file));
        ASSERT_TRUE(h.loaded()) << file << ": " << h.error();
        h.scene().forEachObject([&](plat::SceneObject& o) {
            const plat::UiText* label = o.getComponent<plat::UiText>();
            const plat::RectTransform* box = o.getComponent<plat::RectTransform>();
            if (!label || !box || !label->enabled()) return;
            const plat::Rect r = box->screenRect();
            const std::vector<std::string> texts = shownTexts(o, *label);
            for (size_t lang = 0; lang < texts.size(); ++lang) {
                if (texts[lang].empty()) continue;
                ++measured;
                const int px = label->fitToRect
                                   ? fonts.fitSize(texts[lang], label->fontSize, label->bold, label->outline, r.w, r.h)
                                   : label->fontSize;
                if (px < kSmallestReadablePx)
                    small << "\n  " << file << " " << o.path() << " [" << lang << "] " << px << " px (font "
                          << label->fontSize << ", box " << r.w << "x" << r.h << "): \"" << escaped(texts[lang]) << "\"";
            }
        });
    }
    EXPECT_GT(measured, 0);
    EXPECT_EQ(small.str(), "") << "labels drawn under " << kSmallestReadablePx << " px:";
}
