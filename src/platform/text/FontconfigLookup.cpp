/*
 * Finds the file of the font that best matches a pattern, calling fontconfig through functions
 * loaded at run time. The first lookup resolves them and later ones reuse them. Each lookup builds
 * and destroys its own configuration, and a failure at any step gives an empty string.
 */
#include "platform/text/FontconfigLookup.h"

#include <SDL.h>
#include <fontconfig/fontconfig.h>

#include <optional>

#include "platform/core/LoadedFunction.h"

namespace plat {

namespace {

// The functions used, with fontconfig's own signatures.
struct Fontconfig {
    // decltype only takes the type of the function and never calls or refers to it, so these
    // fields need the header but no linking against fontconfig.
    decltype(&FcInitLoadConfigAndFonts) initLoadConfigAndFonts = nullptr;
    decltype(&FcNameParse) nameParse = nullptr;
    decltype(&FcConfigSubstitute) configSubstitute = nullptr;
    decltype(&FcDefaultSubstitute) defaultSubstitute = nullptr;
    decltype(&FcFontMatch) fontMatch = nullptr;
    decltype(&FcPatternGetString) patternGetString = nullptr;
    decltype(&FcPatternDestroy) patternDestroy = nullptr;
    decltype(&FcConfigDestroy) configDestroy = nullptr;
};

// Opened once, on the first ask; the handle stays open with the process.
const Fontconfig* library() {
    static std::optional<Fontconfig> opened;
    static bool complete = false;
    // The optional is filled before loading is tried, so a failed attempt is not repeated. A
    // single missing function leaves complete false, and callers then get null rather than a
    // partly filled table.
    if (!opened) {
        Fontconfig& fc = opened.emplace();
        void* handle = SDL_LoadObject(RAGROOM_FONTCONFIG_LIBRARY);
        complete = handle && loadFunction(handle, fc.initLoadConfigAndFonts, "FcInitLoadConfigAndFonts") &&
                   loadFunction(handle, fc.nameParse, "FcNameParse") &&
                   loadFunction(handle, fc.configSubstitute, "FcConfigSubstitute") &&
                   loadFunction(handle, fc.defaultSubstitute, "FcDefaultSubstitute") &&
                   loadFunction(handle, fc.fontMatch, "FcFontMatch") &&
                   loadFunction(handle, fc.patternGetString, "FcPatternGetString") &&
                   loadFunction(handle, fc.patternDestroy, "FcPatternDestroy") &&
                   loadFunction(handle, fc.configDestroy, "FcConfigDestroy");
    }
    return complete ? &*opened : nullptr;
}

}  // namespace

std::string FontconfigLookup::file(const char* pattern) {
    std::string out;
    const Fontconfig* fc = library();
    if (!fc) return out;
    FcConfig* config = fc->initLoadConfigAndFonts();
    if (!config) return out;
    if (FcPattern* pat = fc->nameParse(reinterpret_cast<const FcChar8*>(pattern))) {
        // fontconfig expects both substitutions before a match: the first applies the
        // configuration's rules to the pattern, the second fills in what is still unset.
        fc->configSubstitute(config, pat, FcMatchPattern);
        fc->defaultSubstitute(pat);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = fc->fontMatch(config, pat, &result)) {
            // The string belongs to the matched pattern, so it is copied into out before that
            // pattern is destroyed and is not freed here.
            FcChar8* file = nullptr;
            if (fc->patternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
                out = reinterpret_cast<const char*>(file);
            fc->patternDestroy(match);
        }
        fc->patternDestroy(pat);
    }
    fc->configDestroy(config);
    return out;
}

}  // namespace plat
