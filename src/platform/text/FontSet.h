#pragma once
// The interface fonts. DejaVu Sans covers Latin and Cyrillic, Droid Sans Fallback covers Japanese
// and Chinese but has no Latin; SDL_ttf cannot fall back from one font to another, so text is cut
// into runs by the first font that has each character and the runs are drawn on one baseline.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/text/MappedFile.h"
#include "platform/ui/UiText.h"

namespace plat {

class FontSet {
public:
    enum class Face : uint8_t { Latin, Cjk };

    struct Run {
        Face face;
        std::string utf8;
    };

    FontSet() = default;
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // Finds the Latin font files (the usual Debian paths first, then fontconfig) and checks they
    // really hold the glyphs they are chosen for. False when no Latin font could be found.
    bool init();
    bool ready() const { return !latinData_.file.empty(); }
    // Whether Japanese and Chinese can be drawn; finds and reads that font on the first ask.
    bool hasCjk();
    const std::string& fontFile(Face face, bool bold) const;

    // Renders text (lines split at '\n', each placed by `align`) to a new ARGB surface the caller
    // frees; the outline, if any, surrounds the fill and widens the surface by 2*outline each way.
    // Null for empty text or when no font is loaded.
    SDL_Surface* renderText(const std::string& utf8, int px, bool bold, SDL_Color color, int outline,
                            SDL_Color outlineColor, TextAlign align = TextAlign::Center);
    // The size renderText would give, without drawing.
    SDL_Point measure(const std::string& utf8, int px, bool bold, int outline = 0);
    // The largest size up to `px` (and at least `minPx`) whose text fits into maxW x maxH.
    int fitSize(const std::string& utf8, int px, bool bold, int outline, float maxW, float maxH, int minPx = 6);

    // Splits one line into font runs (exposed so tests can see which font serves which text).
    void splitRuns(std::string_view line, bool bold, std::vector<Run>& out);

private:
    struct Data {
        std::string path;
        MappedFile file;
    };
    struct LineLayout {
        int width = 0, ascent = 0, height = 0;
    };

    bool mapFile(Data& into, const std::string& path);
    bool choose(Data& into, const char* usualPath, const char* fontconfigPattern, const char32_t* probe, size_t n,
                bool wantBold);
    TTF_Font* font(Face face, int px, bool bold, int outline);
    bool provides(Face face, bool bold, char32_t cp);
    LineLayout layoutLine(std::string_view line, int px, bool bold, std::vector<Run>& runs);

    Data latinData_, latinBoldData_, cjkData_;
    bool syntheticLatinBold_ = false;
    bool cjkLooked_ = false;
    bool ttfInitedHere_ = false;
    std::unordered_map<uint64_t, TTF_Font*> fonts_;
    std::vector<Run> runs_;
    std::vector<std::string_view> lines_;
};

}  // namespace plat
