#include "platform/text/FontSet.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "platform/core/Log.h"
#include "platform/text/FontconfigLookup.h"

namespace plat {

namespace {

constexpr const char* kDejaVuPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kDejaVuBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kDroidPath = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

// Characters each face is chosen for; a file that lacks one of them is the wrong file, whatever
// fontconfig says (it happily answers a missing family with its closest relative).
constexpr char32_t kLatinProbe[] = {U'A', U'z', U'0', U'\u0416', U'\u044F', U'\u00A0', U'\u202F'};
constexpr size_t kMetricsLimit = 1 << 16;
constexpr char32_t kCjkProbe[] = {U'\u65E5', U'\u4E2D', U'\u3042', U'\u30AB'};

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

}  // namespace

FontSet::~FontSet() {
    for (auto& [key, f] : fonts_)
        if (f) ttf_->closeFont(f);
    fonts_.clear();
    if (ttf_) ttf_->quit();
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
    if (!ttf_) {
        const TtfLibrary* ttf = TtfLibrary::get();
        if (!ttf) {
            Log::errorf("fonts: SDL_ttf is missing: {}; text will not be drawn", SDL_GetError());
            return false;
        }
        if (ttf->init() != 0) {
            Log::errorf("fonts: SDL_ttf does not start: {}", SDL_GetError());
            return false;
        }
        ttf_ = ttf;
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
        TTF_Font* f = ttf_->openFontRw(SDL_RWFromConstMem(d.file.data(), static_cast<int>(d.file.size())), 1, 16);
        if (!f) return false;
        bool ok = std::all_of(probe, probe + n, [&](char32_t cp) { return ttf_->glyphIsProvided(f, cp) != 0; });
        if (ok && wantBold) {
            const char* style = ttf_->faceStyleName(f);
            ok = style && std::strstr(style, "Bold");
        }
        ttf_->closeFont(f);
        if (ok) into = std::move(d);
        return ok;
    };
    return tryFile(usualPath) || tryFile(FontconfigLookup::file(fontconfigPattern));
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
        f = ttf_->openFontRw(SDL_RWFromConstMem(data->file.data(), static_cast<int>(data->file.size())), 1, px);
        if (f) {
            if (embolden) ttf_->setFontStyle(f, TTF_STYLE_BOLD);
            if (outline > 0) ttf_->setFontOutline(f, outline);
        }
    }
    fonts_[key] = f;  // a failure is remembered too, so it is not retried every frame
    return f;
}

bool FontSet::provides(Face face, bool bold, char32_t cp) {
    // Glyph coverage does not depend on size; one small instance answers for all.
    TTF_Font* f = font(face, 16, bold && face == Face::Latin, 0);
    return f && ttf_->glyphIsProvided(f, cp);
}

FontSet::Face FontSet::faceFor(char32_t cp, bool bold) {
    if (!provides(Face::Latin, bold, cp) && hasCjk() && provides(Face::Cjk, bold, cp)) return Face::Cjk;
    return Face::Latin;  // also for a character no face has: the Latin face draws its box
}

// Read once per face, size and character: SDL_ttf's own measuring shapes the text through
// harfbuzz, which takes buffers from the heap on every call, and a counting label is measured with
// new text every frame.
const FontSet::Metrics& FontSet::metrics(Face face, TTF_Font* f, int px, bool bold, char32_t cp) {
    const uint64_t key = (static_cast<uint64_t>(face) << 63) | (static_cast<uint64_t>(bold) << 62) |
                         (static_cast<uint64_t>(px) << 32) | static_cast<uint64_t>(cp);
    if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
    if (metrics_.size() >= kMetricsLimit) metrics_.clear();  // texts at ever new sizes
    // An emboldened face draws thicker glyphs but sets them at the regular face's advances.
    if (bold && (face == Face::Cjk || syntheticLatinBold_)) f = font(face, px, false, 0);
    Metrics m;
    int miny = 0, maxy = 0;
    if (!f || ttf_->glyphMetrics(f, cp, &m.minx, &m.maxx, &miny, &maxy, &m.advance) != 0) m = {};
    return metrics_.emplace(key, m).first->second;
}

// Each line as SDL_ttf draws a run: pens advance by whole-pixel advances (its shaping applies no
// kerning to these faces), the line is as wide as its pens and ink reach, and ink left of the first
// pen shifts the line right. Lines stack by the latin face's line skip, or more for a taller face.
SDL_Point FontSet::layout(std::string_view utf8, int px, bool bold, int outline, TextAlign align,
                          std::vector<PlacedGlyph>& out) {
    out.clear();
    lines_.clear();
    if (!ready() || utf8.empty()) return {0, 0};
    px = std::clamp(px, 1, 4096);
    TTF_Font* latin = font(Face::Latin, px, bold, 0);
    if (!latin) return {0, 0};
    const int skip = ttf_->lineSkip(latin);
    int width = 0, y = 0;
    for (size_t i = 0;;) {
        const size_t first = out.size();
        int pen = 0, inkLeft = 0, inkRight = 0, ascent = 0, height = 0;
        bool cjk = false, latinUsed = false;
        for (; i < utf8.size() && utf8[i] != '\n';) {
            char32_t cp = decodeUtf8(utf8, i);
            if (cp == U'\r') continue;
            if (cp == U'\t') cp = U' ';
            const Face face = faceFor(cp, bold);
            TTF_Font* f = face == Face::Latin ? latin : font(face, px, bold, 0);
            if (!f) continue;
            (face == Face::Cjk ? cjk : latinUsed) = true;
            const Metrics& m = metrics(face, f, px, bold, cp);
            inkLeft = std::min(inkLeft, pen + m.minx);
            inkRight = std::max(inkRight, pen + m.maxx);
            out.push_back({face, cp, pen, -ttf_->ascent(f)});
            pen += m.advance;
        }
        TTF_Font* cjkFont = cjk ? font(Face::Cjk, px, bold, 0) : nullptr;
        if (latinUsed || !cjkFont) ascent = ttf_->ascent(latin);
        if (cjkFont) ascent = std::max(ascent, ttf_->ascent(cjkFont));
        if (latinUsed || !cjkFont) height = ascent - ttf_->ascent(latin) + ttf_->height(latin);
        if (cjkFont) height = std::max(height, ascent - ttf_->ascent(cjkFont) + ttf_->height(cjkFont));
        for (size_t g = first; g < out.size(); ++g) {
            out[g].x -= inkLeft;
            out[g].top += y + ascent;
        }
        const int lineWidth = first == out.size() ? 0 : std::max(pen, inkRight) - inkLeft;
        lines_.push_back({first, lineWidth});
        width = std::max(width, lineWidth);
        y += std::max(height, skip);
        if (i >= utf8.size()) break;
        ++i;  // past the '\n'
    }
    if (align != TextAlign::Left)
        for (size_t l = 0; l < lines_.size(); ++l) {
            const int gap = width - lines_[l].width;
            const int shift = align == TextAlign::Right ? gap : gap / 2;
            const size_t end = l + 1 < lines_.size() ? lines_[l + 1].first : out.size();
            for (size_t g = lines_[l].first; g < end; ++g) out[g].x += shift;
        }
    const int pad = 2 * std::clamp(outline, 0, 255);
    return {width + pad, y + pad};
}

SDL_Point FontSet::measure(std::string_view utf8, int px, bool bold, int outline) {
    return layout(utf8, px, bold, outline, TextAlign::Left, measured_);
}

int FontSet::fitSize(std::string_view utf8, int px, bool bold, int outline, float maxW, float maxH, int minPx) {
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

}  // namespace plat
