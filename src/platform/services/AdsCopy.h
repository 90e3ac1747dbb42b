#pragma once
// The words of the house ads, in the device's language as an ad network would pick them; English
// for a language the game has no words for.
#include <string>

namespace plat {

struct AdsCopy {
    std::string adLabel;      // the "Ad" pill
    std::string bannerLine;   // the banner's one line
    std::string play;         // the banner's button
    std::string breakLine;    // under the title of an interstitial
    std::string videoLine;    // under the title of a rewarded video
    std::string welcomeBack;  // the title of a return-to-app ad

    // `language` as DeviceLanguage gives it: "de", "pt", "zh"...
    static const AdsCopy& forLanguage(const std::string& language);
};

}  // namespace plat
