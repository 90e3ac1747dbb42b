#include "platform/text/FontSet.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include <fontconfig/fontconfig.h>

#include "platform/core/Log.h"

namespace plat {

namespace {

constexpr const char* kDejaVuPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kDejaVuBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kDroidPath = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

// Characters each face is chosen for; a file that lacks one of them is the wrong file, whatever
// fontconfig says (it happily answers a missing family with its closest relative).
constexpr char32_t kLatinProbe[] = {U'A', U'z', U'0', U'\u0416', U'\u044F', U'\u00A0', U'\u202F'};
constexpr char32_t kCjkProbe[] = {U'\u65E5', U'\u4E2D', U'\u3042', U'\u30AB'};

std::string fontconfigFile(const char* pattern) {
    std::string out;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return out;
    if (FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern))) {
        FcConfigSubstitute(config, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, pat, &result)) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
                out = reinterpret_cast<const char*>(file);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pat);
    }
    FcConfigDestroy(config);
    return out;
}

// Decodes one UTF-8 sequence at `i`, advancing it; malformed bytes give U+FFFD and skip one byte.
char32_t decodeUtf8(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    auto cont = [&](size_t k) -> int {
        if (i + k >= s.size()) return -1;
        const auto b = static_cast<unsigned char>(s[i + k]);
        return (b & 0xC0) == 0x80 ? (b & 0x3F) : -1;
    };
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len = 0;
    char32_t cp = 0, minCp = 0;
    if ((b0 & 0xE0) == 0xC0) len = 2, cp = b0 & 0x1F, minCp = 0x80;
    else if ((b0 & 0xF0) == 0xE0) len = 3, cp = b0 & 0x0F, minCp = 0x800;
    else if ((b0 & 0xF8) == 0xF0) len = 4, cp = b0 & 0x07, minCp = 0x10000;
    bool ok = len > 0;
    for (int k = 1; ok && k < len; ++k) {
        const int c = cont(static_cast<size_t>(k));
        if (c < 0) ok = false;
        else cp = (cp << 6) | static_cast<char32_t>(c);
    }
    if (!ok || cp < minCp || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += static_cast<size_t>(len);
    return cp;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Porter-Duff "over" on straight (not premultiplied) ARGB8888 pixels. SDL's own blending would
// store premultiplied colour in a straight-alpha surface and give glyph edges a dark fringe.
void compositeOver(SDL_Surface* dst, SDL_Surface* src, int dx, int dy) {
    SDL_Surface* s = src;
    if (src->format->format != SDL_PIXELFORMAT_ARGB8888) {
        s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!s) return;
    }
    SDL_LockSurface(s);
    SDL_LockSurface(dst);
    for (int y = 0; y < s->h; ++y) {
        const int ty = dy + y;
        if (ty < 0 || ty >= dst->h) continue;
        const auto* srow = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        auto* drow = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + ty * dst->pitch);
        for (int x = 0; x < s->w; ++x) {
            const int tx = dx + x;
            if (tx < 0 || tx >= dst->w) continue;
            const uint32_t sp = srow[x];
            const uint32_t sa = sp >> 24;
            if (sa == 0) continue;
            const uint32_t dp = drow[tx];
            const uint32_t da = dp >> 24;
            if (sa == 255 || da == 0) {
                drow[tx] = sp;
                continue;
            }
            const uint32_t dw = da * (255 - sa) / 255;  // destination weight
            const uint32_t oa = sa + dw;
            auto chan = [&](int shift) {
                const uint32_t sc = (sp >> shift) & 0xFF, dc = (dp >> shift) & 0xFF;
                return ((sc * sa + dc * dw + oa / 2) / oa) << shift;
            };
            drow[tx] = (oa << 24) | chan(16) | chan(8) | chan(0);
        }
    }
    SDL_UnlockSurface(dst);
    SDL_UnlockSurface(s);
    if (s != src) SDL_FreeSurface(s);
}

}  // namespace

FontSet::~FontSet() {
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    fonts_.clear();
    if (ttfInitedHere_) TTF_Quit();
}

bool FontSet::mapFile(Data& into, const std::string& path) {
    if (path.empty() || !into.file.map(path)) return false;
    into.path = path;
    return true;
}

bool FontSet::init() {
    if (ready()) return true;
    // A reference of our own (SDL_ttf counts them): the program may quit SDL_ttf before this
    // object closes its fonts.
    if (!ttfInitedHere_) {
        if (TTF_Init() != 0) {
            Log::errorf("fonts: SDL_ttf does not start: {}", TTF_GetError());
            return false;
        }
        ttfInitedHere_ = true;
    }

    constexpr size_t nLatin = sizeof kLatinProbe / sizeof kLatinProbe[0];
    if (!choose(latinData_, kDejaVuPath, "DejaVu Sans", kLatinProbe, nLatin, false)) {
        Log::error("fonts: no DejaVu Sans with Latin and Cyrillic glyphs found; text will not be drawn");
        return false;
    }
    if (!choose(latinBoldData_, kDejaVuBoldPath, "DejaVu Sans:bold", kLatinProbe, nLatin, true)) {
        Log::warn("fonts: no DejaVu Sans Bold found; bold text is emboldened from the regular face");
        syntheticLatinBold_ = true;
    }
    Log::infof("fonts: {} | {}", latinData_.path, syntheticLatinBold_ ? "(synthetic bold)" : latinBoldData_.path);
    return true;
}

// The Japanese and Chinese face is a file most players never need: it is looked for (fontconfig may
// be asked) and mapped the first time a text has a character the Latin face lacks.
bool FontSet::hasCjk() {
    if (!cjkLooked_ && ready()) {
        cjkLooked_ = true;
        constexpr size_t nCjk = sizeof kCjkProbe / sizeof kCjkProbe[0];
        if (choose(cjkData_, kDroidPath, "Droid Sans Fallback", kCjkProbe, nCjk, false))
            Log::infof("fonts: {} for Japanese and Chinese", cjkData_.path);
        else
            Log::warn("fonts: no Droid Sans Fallback with Japanese and Chinese glyphs found; those show as boxes");
    }
    return !cjkData_.file.empty();
}

// Tries the usual Debian file first and asks fontconfig only when that is missing or wrong (loading
// fontconfig's configuration costs more than reading the font); keeps the first file that opens and
// has the probe glyphs.
bool FontSet::choose(Data& into, const char* usualPath, const char* fontconfigPattern, const char32_t* probe,
                     size_t n, bool wantBold) {
    auto tryFile = [&](const std::string& path) {
        Data d;
        if (!mapFile(d, path)) return false;
        TTF_Font* f = TTF_OpenFontRW(SDL_RWFromConstMem(d.file.data(), static_cast<int>(d.file.size())), 1, 16);
        if (!f) return false;
        bool ok = std::all_of(probe, probe + n, [&](char32_t cp) { return TTF_GlyphIsProvided32(f, cp) != 0; });
        if (ok && wantBold) {
            const char* style = TTF_FontFaceStyleName(f);
            ok = style && std::strstr(style, "Bold");
        }
        TTF_CloseFont(f);
        if (ok) into = std::move(d);
        return ok;
    };
    return tryFile(usualPath) || tryFile(fontconfigFile(fontconfigPattern));
}

const std::string& FontSet::fontFile(Face face, bool bold) const {
    if (face == Face::Cjk) return cjkData_.path;
    return bold && !syntheticLatinBold_ ? latinBoldData_.path : latinData_.path;
}

TTF_Font* FontSet::font(Face face, int px, bool bold, int outline) {
    px = std::clamp(px, 1, 4096);
    outline = std::clamp(outline, 0, 255);
    const uint64_t key = (static_cast<uint64_t>(face) << 40) | (static_cast<uint64_t>(bold) << 32) |
                         (static_cast<uint64_t>(outline) << 16) | static_cast<uint64_t>(px);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;

    const Data* data = &latinData_;
    bool embolden = false;
    if (face == Face::Cjk) {
        data = &cjkData_;
        embolden = bold;
    } else if (bold) {
        if (syntheticLatinBold_) embolden = true;
        else data = &latinBoldData_;
    }
    TTF_Font* f = nullptr;
    if (!data->file.empty()) {
        f = TTF_OpenFontRW(SDL_RWFromConstMem(data->file.data(), static_cast<int>(data->file.size())), 1, px);
        if (f) {
            if (embolden) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
            if (outline > 0) TTF_SetFontOutline(f, outline);
        }
    }
    fonts_[key] = f;  // a failure is remembered too, so it is not retried every frame
    return f;
}

bool FontSet::provides(Face face, bool bold, char32_t cp) {
    // Glyph coverage does not depend on size; one small instance answers for all.
    TTF_Font* f = font(face, 16, bold && face == Face::Latin, 0);
    return f && TTF_GlyphIsProvided32(f, cp);
}

void FontSet::splitRuns(std::string_view line, bool bold, std::vector<Run>& out) {
    out.clear();
    for (size_t i = 0; i < line.size();) {
        char32_t cp = decodeUtf8(line, i);
        if (cp == U'\r') continue;
        if (cp == U'\t') cp = U' ';
        Face face = Face::Latin;
        if (!provides(Face::Latin, bold, cp) && hasCjk() && provides(Face::Cjk, bold, cp)) face = Face::Cjk;
        if (out.empty() || out.back().face != face) out.push_back({face, {}});
        appendUtf8(out.back().utf8, cp);
    }
}

FontSet::LineLayout FontSet::layoutLine(std::string_view line, int px, bool bold, std::vector<Run>& runs) {
    splitRuns(line, bold, runs);
    LineLayout l;
    TTF_Font* latin = font(Face::Latin, px, bold, 0);
    if (!latin) return l;
    if (runs.empty()) {
        l.ascent = TTF_FontAscent(latin);
        l.height = TTF_FontHeight(latin);
        return l;
    }
    for (const Run& r : runs) {
        if (TTF_Font* f = font(r.face, px, bold, 0)) l.ascent = std::max(l.ascent, TTF_FontAscent(f));
    }
    for (const Run& r : runs) {
        TTF_Font* f = font(r.face, px, bold, 0);
        if (!f) continue;
        int w = 0, h = 0;
        TTF_SizeUTF8(f, r.utf8.c_str(), &w, &h);
        l.width += w;
        l.height = std::max(l.height, l.ascent - TTF_FontAscent(f) + std::max(h, TTF_FontHeight(f)));
    }
    return l;
}

namespace {
void splitLines(std::string_view text, std::vector<std::string_view>& out) {
    out.clear();
    size_t start = 0;
    for (;;) {
        const size_t nl = text.find('\n', start);
        out.push_back(text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
}
}  // namespace

SDL_Point FontSet::measure(const std::string& utf8, int px, bool bold, int outline) {
    SDL_Point size{0, 0};
    if (!ready() || utf8.empty()) return size;
    TTF_Font* latin = font(Face::Latin, px, bold, 0);
    if (!latin) return size;
    const int skip = TTF_FontLineSkip(latin);
    splitLines(utf8, lines_);
    for (std::string_view line : lines_) {
        const LineLayout l = layoutLine(line, px, bold, runs_);
        size.x = std::max(size.x, l.width);
        size.y += std::max(l.height, skip);
    }
    const int pad = 2 * std::max(outline, 0);
    return {size.x + pad, size.y + pad};
}

int FontSet::fitSize(const std::string& utf8, int px, bool bold, int outline, float maxW, float maxH, int minPx) {
    minPx = std::max(1, std::min(minPx, px));
    auto fits = [&](SDL_Point m) { return static_cast<float>(m.x) <= maxW && static_cast<float>(m.y) <= maxH; };
    auto fitsAt = [&](int size) { return fits(measure(utf8, size, bold, outline)); };
    const SDL_Point full = measure(utf8, px, bold, outline);
    if (fits(full)) return px;
    int lo = minPx, hi = px - 1;  // the answer is in [lo, hi]; lo is taken when nothing fits
    if (hi < lo) return lo;
    // Text grows almost in proportion to its size (the outline's padding does not), so the size the
    // full-size measure points at, or one beside it, is nearly always the answer: two or three
    // measures instead of a whole search, each of which lays out and measures every glyph.
    const float pad = 2.0f * static_cast<float>(std::max(outline, 0));
    const float scale = std::min(full.x > pad ? (maxW - pad) / (static_cast<float>(full.x) - pad) : 1.0f,
                                 full.y > pad ? (maxH - pad) / (static_cast<float>(full.y) - pad) : 1.0f);
    const float share = std::isfinite(scale) ? std::clamp(scale, 0.0f, 1.0f) : 0.0f;  // a box may be NaN wide
    const int guess = std::clamp(static_cast<int>(std::floor(static_cast<float>(px) * share)), lo, hi);
    if (fitsAt(guess)) {
        if (guess == hi || !fitsAt(guess + 1)) return guess;
        lo = guess + 1;
    } else {
        hi = guess - 1;
        if (hi >= lo && fitsAt(hi)) return hi;
        hi = std::max(lo, hi - 1);
    }
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (fitsAt(mid)) lo = mid;
        else hi = mid - 1;
    }
    return lo;
}

SDL_Surface* FontSet::renderText(const std::string& utf8, int px, bool bold, SDL_Color color, int outline,
                                 SDL_Color outlineColor, TextAlign align) {
    if (!ready() || utf8.empty()) return nullptr;
    outline = std::clamp(outline, 0, 255);
    TTF_Font* latin = font(Face::Latin, px, bold, 0);
    if (!latin) return nullptr;
    const SDL_Point total = measure(utf8, px, bold, outline);
    if (total.x <= 2 * outline || total.y <= 2 * outline) return nullptr;

    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, total.x, total.y, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, 0);
    SDL_SetSurfaceBlendMode(out, SDL_BLENDMODE_BLEND);

    const int skip = TTF_FontLineSkip(latin);
    const int innerW = total.x - 2 * outline;
    color.a = 255;
    outlineColor.a = 255;
    // Two passes, so no line's fill is ever covered by a neighbour's outline.
    for (int pass = (outline > 0 ? 0 : 1); pass < 2; ++pass) {
        const bool fill = pass == 1;
        int y = 0;
        splitLines(utf8, lines_);
        for (std::string_view line : lines_) {
            const LineLayout l = layoutLine(line, px, bold, runs_);
            int x = align == TextAlign::Left ? 0 : align == TextAlign::Right ? innerW - l.width : (innerW - l.width) / 2;
            for (const Run& r : runs_) {
                TTF_Font* f = font(r.face, px, bold, 0);
                if (!f) continue;
                int w = 0, h = 0;
                TTF_SizeUTF8(f, r.utf8.c_str(), &w, &h);
                const int top = y + l.ascent - TTF_FontAscent(f);
                TTF_Font* drawFont = fill ? f : font(r.face, px, bold, outline);
                if (drawFont) {
                    if (SDL_Surface* s = TTF_RenderUTF8_Blended(drawFont, r.utf8.c_str(), fill ? color : outlineColor)) {
                        compositeOver(out, s, fill ? x + outline : x, fill ? top + outline : top);
                        SDL_FreeSurface(s);
                    }
                }
                x += w;
            }
            y += std::max(l.height, skip);
        }
    }
    return out;
}

}  // namespace plat
