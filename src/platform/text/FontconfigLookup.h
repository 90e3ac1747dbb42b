#pragma once
// Asks fontconfig for the file of a font pattern. Only a machine without the usual font files needs
// it, so the library is opened at run time on the first ask instead of linked: linked, it and its
// XML parser were mapped and bound before main on every start.
#include <string>

namespace plat {

class FontconfigLookup {
  public:
    // The file fontconfig matches `pattern` with (its closest relative when the family is missing),
    // or empty when there is no match or no fontconfig (SDL_GetError then says why).
    static std::string file(const char* pattern);
};

}  // namespace plat
