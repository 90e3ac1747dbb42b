#include "platform/text/GlyphAtlas.h"

#include <algorithm>

#include "platform/text/TtfLibrary.h"

#include "platform/core/Log.h"

namespace plat {

namespace {

// Transparent pixels round each glyph: a turned label samples a texel past its glyph's edge.
constexpr int kPad = 1;
constexpr int kWhite = 4;
// A glyph joins a row up to this much shorter than the row; more would waste the page.
constexpr float kShelfSlack = 1.3f;
constexpr uint64_t kEvictionsPerLog = 1000;

}  // namespace

uint64_t GlyphAtlas::key(FontSet::Face face, int px, bool bold, int outline, char32_t cp) {
    px = std::clamp(px, 1, 4096);
    outline = std::clamp(outline, 0, 255);
    return (static_cast<uint64_t>(face) << 63) | (static_cast<uint64_t>(bold) << 62) |
           (static_cast<uint64_t>(outline) << 40) | (static_cast<uint64_t>(px) << 24) | static_cast<uint64_t>(cp);
}

void GlyphAtlas::adopt(std::unordered_map<uint64_t, Ink>&& inks) {
    if (ahead_.empty()) ahead_ = std::move(inks);
    else ahead_.merge(inks);
}

void GlyphAtlas::setPages(int size, int maxPages) {
    clear();
    pageSize_ = std::max(size, 2 * kWhite);
    maxPages_ = std::max(maxPages, 1);
}

SDL_FPoint GlyphAtlas::whiteUv() const {
    const float centre = static_cast<float>(kWhite) * 0.5f / static_cast<float>(pageSize_);
    return {centre, centre};
}

void GlyphAtlas::host(SDL_Texture* texture, SDL_Rect area) {
    int w = 0, h = 0;
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return;
    // Glyphs already placed elsewhere stay where they are; the band takes the glyphs from now on.
    pages_.insert(pages_.begin(), Page{texture, area, static_cast<float>(w), static_cast<float>(h), false, {}, 0});
    resetPage(pages_.front());
}

const GlyphAtlas::Glyph* GlyphAtlas::glyph(FontSet& fonts, FontSet::Face face, int px, bool bold, int outline,
                                           char32_t cp) {
    const uint64_t k = key(face, px, bold, outline, cp);
    if (auto it = glyphs_.find(k); it != glyphs_.end()) return &it->second;
    if (full_) return nullptr;
    Ink drawn;
    if (outline <= 0) return keep(k, inkOf(fonts, face, px, bold, 0, cp, drawn));
    // The outline is cut by its letter (ring), so the letter goes onto the page with it while its
    // ink is at hand, rather than being drawn again when it is asked for.
    const uint64_t letterKey = key(face, px, bold, 0, cp);
    Ink letterDrawn;
    const Ink& letter = inkOf(fonts, face, px, bold, 0, cp, letterDrawn);
    Ink& band = inkOf(fonts, face, px, bold, outline, cp, drawn);
    ring(band, letter, std::clamp(outline, 0, 255));
    const Glyph* g = keep(k, band);
    if (g && !glyphs_.contains(letterKey)) keep(letterKey, letter);
    return g;
}

// The glyph's ink as drawn ahead, else drawn now into `drawn` (empty when no face can draw it).
GlyphAtlas::Ink& GlyphAtlas::inkOf(FontSet& fonts, FontSet::Face face, int px, bool bold, int outline, char32_t cp,
                                   Ink& drawn) {
    if (auto ahead = ahead_.find(key(face, px, bold, outline, cp)); ahead != ahead_.end()) return ahead->second;
    if (TTF_Font* f = fonts.font(face, px, bold, outline)) drawn = draw(f, cp);
    return drawn;
}

// Places the ink and files its glyph under `k`. Null when the pages are full: an ink drawn ahead is
// then kept for when they have been emptied.
const GlyphAtlas::Glyph* GlyphAtlas::keep(uint64_t k, const Ink& ink) {
    const Glyph g = place(ink);
    if (full_) return nullptr;
    ahead_.erase(k);
    return &glyphs_.emplace(k, g).first->second;
}

// SDL_ttf's outline is a band along the letter's edge, half of it under the letter. Drawn under a
// translucent letter that half would show through it, and a fading label would darken where its
// letters are: the band is cut where the letter covers a pixel whole. A letter drawn opaque hides
// those pixels anyway, so an opaque label looks as it always did; a fading one shows the band only
// under its letters' soft edges. Cutting a band twice changes nothing.
void GlyphAtlas::ring(Ink& band, const Ink& fill, int outline) {
    const int ox = outline + fill.dx - band.dx, oy = outline + fill.dy - band.dy;
    for (int y = 0; y < fill.h; ++y) {
        const int by = y + oy;
        if (by < 0 || by >= band.h) continue;
        for (int x = 0; x < fill.w; ++x) {
            const int bx = x + ox;
            if (bx >= 0 && bx < band.w && fill.alpha[static_cast<size_t>(y * fill.w + x)] == 255)
                band.alpha[static_cast<size_t>(by * band.w + bx)] = 0;
        }
    }
}

// Drawn white by SDL_ttf and cut to its ink. SDL_ttf puts a lone glyph's picture at its pen, or at
// its left bearing when that is negative, with the face's line top at the top: from these the ink's
// place relative to the pen follows.
GlyphAtlas::Ink GlyphAtlas::draw(TTF_Font* f, char32_t cp) {
    Ink ink;
    const TtfLibrary* ttf = TtfLibrary::get();  // open: the font came from it
    SDL_Surface* s = ttf->renderGlyphBlended(f, cp, {255, 255, 255, 255});
    if (!s) return ink;
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        if (!(s = converted)) return ink;
    }
    SDL_LockSurface(s);
    auto alpha = [&](int x, int y) {
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x] >> 24;
    };
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (alpha(x, y)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 >= 0) {
        ink.w = x1 - x0 + 1;
        ink.h = y1 - y0 + 1;
        ink.alpha.resize(static_cast<size_t>(ink.w) * static_cast<size_t>(ink.h));
        for (int y = 0; y < ink.h; ++y)
            for (int x = 0; x < ink.w; ++x)
                ink.alpha[static_cast<size_t>(y * ink.w + x)] = static_cast<uint8_t>(alpha(x0 + x, y0 + y));
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        ttf->glyphMetrics(f, cp, &minx, &maxx, &miny, &maxy, &advance);
        ink.dx = std::min(0, minx) + x0;
        ink.dy = y0;
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return ink;
}

// Copied onto a page with a transparent rim, white with the ink as alpha.
GlyphAtlas::Glyph GlyphAtlas::place(const Ink& ink) {
    Glyph g;
    if (ink.w == 0) return g;
    const int slotW = ink.w + 2 * kPad, slotH = ink.h + 2 * kPad;
    size_t page = 0;
    SDL_Point at{};
    if (!reserve(slotW, slotH, page, at)) return g;
    pixels_.assign(static_cast<size_t>(slotW) * static_cast<size_t>(slotH), 0);
    for (int y = 0; y < ink.h; ++y)
        for (int x = 0; x < ink.w; ++x)
            pixels_[static_cast<size_t>((y + kPad) * slotW + x + kPad)] =
                (static_cast<uint32_t>(ink.alpha[static_cast<size_t>(y * ink.w + x)]) << 24) | 0xFFFFFFu;
    const Page& p = pages_[page];
    const SDL_Rect slot{at.x, at.y, slotW, slotH};
    SDL_UpdateTexture(p.texture, &slot, pixels_.data(), slotW * 4);
    const float left = static_cast<float>(at.x + kPad), top = static_cast<float>(at.y + kPad);
    return {p.texture, ink.w, ink.h, {left / p.textureW, top / p.textureH},
            {(left + static_cast<float>(ink.w)) / p.textureW, (top + static_cast<float>(ink.h)) / p.textureH}, ink.dx, ink.dy};
}

bool GlyphAtlas::reserve(int w, int h, size_t& page, SDL_Point& at) {
    if (w > pageSize_ || h > pageSize_) {
        if (!toldTooLarge_) Log::warnf("text: a glyph of {}x{} px is larger than a glyph page; it is not drawn", w, h);
        toldTooLarge_ = true;
        return false;
    }
    for (page = 0; page < pages_.size(); ++page)
        if (reserveOn(pages_[page], w, h, at)) return true;
    const auto owned = std::count_if(pages_.begin(), pages_.end(), [](const Page& p) { return p.owned; });
    if (owned < maxPages_) {
        if (newPage()) return reserveOn(pages_.back(), w, h, at);
        Log::warnf("text: cannot make a glyph page: {}", SDL_GetError());
        maxPages_ = static_cast<int>(owned);
    }
    full_ = !pages_.empty();
    return false;
}

bool GlyphAtlas::reserveOn(Page& page, int w, int h, SDL_Point& at) {
    const SDL_Rect& a = page.area;
    for (Shelf& shelf : page.shelves)
        if (h <= shelf.height && static_cast<float>(h) * kShelfSlack + 2 >= static_cast<float>(shelf.height) &&
            shelf.x + w <= a.x + a.w) {
            at = {shelf.x, shelf.y};
            shelf.x += w;
            return true;
        }
    if (w > a.w || page.bottom + h > a.y + a.h) return false;
    page.shelves.push_back({page.bottom, h, a.x + w});
    at = {a.x, page.bottom};
    page.bottom += h;
    return true;
}

// A page of its own keeps its white square in its first place, through evictions too.
void GlyphAtlas::resetPage(Page& page) {
    page.shelves.clear();
    page.bottom = page.area.y;
    SDL_Point at{};
    if (page.owned) reserveOn(page, kWhite, kWhite, at);
}

bool GlyphAtlas::newPage() {
    SDL_Texture* tex = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pageSize_, pageSize_);
    if (!tex) return false;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    pixels_.assign(kWhite * kWhite, 0xFFFFFFFFu);
    const SDL_Rect white{0, 0, kWhite, kWhite};
    SDL_UpdateTexture(tex, &white, pixels_.data(), kWhite * 4);
    const auto size = static_cast<float>(pageSize_);
    pages_.push_back({tex, {0, 0, pageSize_, pageSize_}, size, size, true, {}, 0});
    resetPage(pages_.back());
    return true;
}

void GlyphAtlas::evict() {
    if (!full_) return;
    // Said the first time and then now and then: text that needs more than every page empties
    // them for each label.
    if (evictions_++ % kEvictionsPerLog == 0)
        Log::warnf("text: all {} glyph pages are full; they are emptied for the glyphs drawn from now on ({} times)",
                   pages_.size(), evictions_);
    glyphs_.clear();
    for (Page& page : pages_) resetPage(page);
    full_ = false;
}

void GlyphAtlas::clear() {
    for (const Page& page : pages_)
        if (page.owned) SDL_DestroyTexture(page.texture);
    pages_.clear();
    glyphs_.clear();
    ahead_.clear();
    full_ = false;
}

}  // namespace plat
