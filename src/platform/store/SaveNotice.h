#pragma once
// The words of the notice the game shows while progress cannot be written to the save file (a
// full disk, a read-only file, an I/O error), in the game's eight interface languages.
#include <string>

namespace plat {

class SaveNotice {
public:
    // `language` as DeviceLanguage gives it ("de", "pt", "zh"); English for any other.
    static const std::string& line(const std::string& language);
    // The language the player chose in the game ("LangNum" 0 to 7) when there is one, otherwise
    // the device's.
    static std::string languageOfPlayer();
};

}  // namespace plat
