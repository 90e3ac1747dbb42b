// The house ads' words come from the assets: every interface language has its own, any other
// language reads English, and a damaged file is logged with its path and leaves the ads wordless.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/services/AdsCopy.h"
#include "support/TempDir.h"

TEST(AdsCopy, EveryInterfaceLanguageHasItsOwnWordsAndOthersReadEnglish) {
    // Held across the later look-ups, so forLanguage must return a reference that stays valid
    // while other languages are asked for.
    const plat::AdsCopy& english = plat::AdsCopy::forLanguage("en");
    for (const char* language : {"en", "ru", "de", "fr", "es", "pt", "ja", "zh"}) {
        SCOPED_TRACE(language);
        const plat::AdsCopy& copy = plat::AdsCopy::forLanguage(language);
        for (const std::string* text : {&copy.adLabel, &copy.bannerLine, &copy.play, &copy.breakLine, &copy.videoLine,
                                        &copy.welcomeBack})
            EXPECT_FALSE(text->empty());
        // English would be compared with itself here.
        if (std::string(language) != "en") {
            EXPECT_NE(copy.bannerLine, english.bannerLine) << "not translated";
        }
    }
    EXPECT_EQ(plat::AdsCopy::forLanguage("ko").bannerLine, english.bannerLine);
}

TEST(AdsCopy, ADamagedFileIsLoggedWithItsPathAndTheAdsShowNoWords) {
    const std::string realAssets = plat::SceneLoader::assetsDir();
    TempDir assets("ragroom-ads-copy");
    std::filesystem::create_directories(assets.path() / "text");
    // Valid JSON, but the English entry stops after two texts and has no "play". The banner line
    // is there and must still read empty: one missing text discards the others too.
    std::ofstream(assets.file("text/ads_copy.json")) << R"({"en": {"adLabel": "Ad", "bannerLine": "Hi"}})";
    plat::SceneLoader::setAssetsDir(assets.path().string());
    // Lines logged by earlier tests would upset the count of one below.
    plat::Log::clearRecent();
    EXPECT_EQ(plat::AdsCopy::forLanguage("en").bannerLine, "");
    EXPECT_EQ(plat::AdsCopy::forLanguage("de").bannerLine, "");
    // The assets folder is a global setting, so it is put back for later tests. The last check
    // relies on it too: the next look-up must read the real file instead of keeping the wordless
    // result.
    plat::SceneLoader::setAssetsDir(realAssets);
    EXPECT_TRUE(plat::Log::contains("ads: " + assets.file("text/ads_copy.json") +
                                    ": /en/play: expected a text; the ads show no words"));
    EXPECT_EQ(plat::Log::recentLines().size(), 1u) << "logged once, not once per look-up";
    EXPECT_FALSE(plat::AdsCopy::forLanguage("en").bannerLine.empty()) << "the real file again";
}
