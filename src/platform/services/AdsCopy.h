#pragma once
// The words of the house ads, in the device's language as an ad network would pick them; English
// for a language the game has no words for. They are game text, so they live in the assets
// (text/ads_copy.json, one entry per language), not in the engine.
#include <string>

namespace plat {

struct AdsCopy {
    std::string adLabel;      // the "Ad" pill
    std::string bannerLine;   // the banner's one line
    std::string play;         // the banner's button
    std::string breakLine;    // under the title of an interstitial
    std::string videoLine;    // under the title of a rewarded video
    std::string welcomeBack;  // the title of a return-to-app ad

    static constexpr const char* kFile = "text/ads_copy.json";

    // `language` as DeviceLanguage gives it: "de", "pt", "zh"... Read from the assets folder on first
    // use (again when the folder changes); a file that cannot be read or lacks English is logged
    // once with its path and what is wrong, and the ads then show no words.
    static const AdsCopy& forLanguage(const std::string& language);
};

}  // namespace plat
