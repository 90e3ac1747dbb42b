#pragma once
// Glyphs rasterised once per face, size, outline and character onto texture pages, white with their
// coverage as alpha: a label is then a row of quads tinted by their vertex colour, so text that
// changes every frame (a counter, a "+N") costs no rasterising and no new texture. The first page
// can be a free band of another texture (the interface's sprite page), so labels join the draw
// call of the buttons and panels under them; more pages are textures of their own. An outlined
// glyph's outline is kept without the pixels its letter covers whole, so a label fading out does
// not show its outline through its letters.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "platform/text/FontSet.h"

namespace plat {

class GlyphAtlas {
public:
    struct Glyph {
        SDL_Texture* page = nullptr;  // null: nothing to draw (a space)
        int w = 0, h = 0;             // its ink, in pixels
        SDL_FPoint uv0{}, uv1{};      // the ink's corners on the page, top-left and bottom-right
        int dx = 0, dy = 0;           // the ink's top-left from the pen and the face's line top
    };

    // A glyph's ink as SDL_ttf draws it, cut to its bounds, before it has a place on a page. Drawing
    // it needs only its font, so it may be drawn on another thread while nothing else uses that font.
    struct Ink {
        int w = 0, h = 0;            // 0: nothing to draw (a space, or a glyph the font cannot draw)
        int dx = 0, dy = 0;          // as in Glyph
        std::vector<uint8_t> alpha;  // w * h coverage values, row by row
    };

    static constexpr int kPageSize = 1024;
    static constexpr int kMaxPages = 4;

    GlyphAtlas() = default;
    // Pages are not destroyed here: the SDL renderer that made them may be gone, and took them
    // with it. clear() gives them back while it lives.
    ~GlyphAtlas() = default;
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    void begin(SDL_Renderer* renderer) { sdl_ = renderer; }
    // Smaller or fewer pages of their own (a test filling them up).
    void setPages(int size, int maxPages);
    // Glyphs go to `area` of `texture` first (a band the texture's owner leaves free), before
    // pages of their own. Forgotten, not destroyed, by clear().
    void host(SDL_Texture* texture, SDL_Rect area);
    bool hosted() const { return !pages_.empty() && !pages_.front().owned; }
    // The glyph, rasterised onto a page the first time it is asked for (one the faces cannot draw
    // has no page). Null when every page is full: then full() is true, and the caller draws what
    // it has queued from the pages before calling evict(), which empties them for new glyphs.
    const Glyph* glyph(FontSet& fonts, FontSet::Face face, int px, bool bold, int outline, char32_t cp);
    bool full() const { return full_; }
    // The key glyph() files a glyph under; sizes and outlines are clamped as glyph() clamps them.
    static uint64_t key(FontSet::Face face, int px, bool bold, int outline, char32_t cp);
    static Ink draw(TTF_Font* f, char32_t cp);
    // Inks drawn ahead, by key: glyph() places one of these instead of drawing it again.
    void adopt(std::unordered_map<uint64_t, Ink>&& inks);
    void evict();
    // Destroys the pages.
    void clear();

    // Each page of its own has a white square, so untextured fills drawn between glyphs can use it.
    SDL_FPoint whiteUv() const;
    // The textures glyphs are on, in the order they were opened.
    size_t pageCount() const { return pages_.size(); }
    SDL_Texture* page(size_t i) const { return pages_[i].texture; }
    bool ownsPage(size_t i) const { return pages_[i].owned; }
    size_t glyphCount() const { return glyphs_.size(); }

private:
    // Rows of glyphs, filled left to right, one below the other.
    struct Shelf {
        int y, height, x;
    };
    struct Page {
        SDL_Texture* texture;
        SDL_Rect area;  // where glyphs go on it
        float textureW, textureH;
        bool owned;
        std::vector<Shelf> shelves;
        int bottom;
    };

    bool reserve(int w, int h, size_t& page, SDL_Point& at);
    static bool reserveOn(Page& page, int w, int h, SDL_Point& at);
    bool newPage();
    static void resetPage(Page& page);
    Glyph place(const Ink& ink);
    Ink& inkOf(FontSet& fonts, FontSet::Face face, int px, bool bold, int outline, char32_t cp, Ink& drawn);
    const Glyph* keep(uint64_t k, const Ink& ink);
    static void ring(Ink& band, const Ink& fill, int outline);

    SDL_Renderer* sdl_ = nullptr;
    int pageSize_ = kPageSize, maxPages_ = kMaxPages;
    std::vector<Page> pages_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::unordered_map<uint64_t, Ink> ahead_;
    std::vector<uint32_t> pixels_;
    bool full_ = false;
    bool toldTooLarge_ = false;
    uint64_t evictions_ = 0;
};

}  // namespace plat
