#pragma once
// The interface fonts. DejaVu Sans covers Latin and Cyrillic, Droid Sans Fallback covers Japanese
// and Chinese but has no Latin; SDL_ttf cannot fall back from one font to another, so each character
// is laid out with the first font that has it, and the faces share one baseline.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/text/MappedFile.h"
#include "platform/text/TtfLibrary.h"
#include "platform/ui/UiText.h"

namespace plat {

class FontSet {
public:
    enum class Face : uint8_t { Latin, Cjk };

    // One character of a laid-out text: the face that draws it and where its pen stands, in pixels
    // from the text's top-left corner, the outline's padding left out. `top` is the top of this
    // face's line box, so faces of different heights share one baseline.
    struct PlacedGlyph {
        Face face;
        char32_t cp;
        int x, top;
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
    // The face at a size, outlined by `outline` pixels (the glyph atlas draws from these). Null
    // when that face is not loaded.
    TTF_Font* font(Face face, int px, bool bold, int outline);

    // Places text: lines split at '\n', each placed by `align` within the widest. Returns the size
    // of the whole text, widened by 2*outline each way for the outline around the letters. Uses
    // the faces' glyph metrics, kept once read, so a text never seen before costs no allocation.
    SDL_Point layout(std::string_view utf8, int px, bool bold, int outline, TextAlign align,
                     std::vector<PlacedGlyph>& out);
    // The size layout gives, without placing.
    SDL_Point measure(std::string_view utf8, int px, bool bold, int outline = 0);
    // The largest size up to `px` (and at least `minPx`) whose text fits into maxW x maxH.
    int fitSize(std::string_view utf8, int px, bool bold, int outline, float maxW, float maxH, int minPx = 6);

private:
    struct Data {
        std::string path;
        MappedFile file;
    };
    struct Metrics {
        int advance = 0, minx = 0, maxx = 0;
    };
    struct LineSpan {
        size_t first;  // its first glyph in the output
        int width;
    };

    bool mapFile(Data& into, const std::string& path);
    bool choose(Data& into, const char* usualPath, const char* fontconfigPattern, const char32_t* probe, size_t n,
                bool wantBold);
    bool provides(Face face, bool bold, char32_t cp);
    Face faceFor(char32_t cp, bool bold);
    const Metrics& metrics(Face face, TTF_Font* f, int px, bool bold, char32_t cp);

    Data latinData_, latinBoldData_, cjkData_;
    bool syntheticLatinBold_ = false;
    bool cjkLooked_ = false;
    const TtfLibrary* ttf_ = nullptr;  // once SDL_ttf has started for this set
    std::unordered_map<uint64_t, TTF_Font*> fonts_;
    std::unordered_map<uint64_t, Metrics> metrics_;
    std::vector<PlacedGlyph> measured_;
    std::vector<LineSpan> lines_;
};

}  // namespace plat
