/*
 * Turns rule-selected sprite PNGs into atlas pages held in memory, then saves them with a JSON
 * index. pack() gathers the sources per atlas and hands each non-empty group to packAtlas(), which
 * sorts it, picks page sizes by dry runs on a Shelf, and copies the pixels. Both fill pages_ and
 * placements_, and a placement refers to its page by position in pages_, so the order of pages_
 * must not change afterwards. index() and write() only read that state, so they have to follow a
 * pack() that returned true.
 */
#include "AtlasPacker.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string_view>

#include <SDL_image.h>

namespace art {

namespace fs = std::filesystem;

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Null covers a failed decode as well as a failed conversion. The fixed 32-bit format is what lets
// pixelAt treat a pixel as one Uint32.
SurfacePtr loadRgba(const fs::path& file) {
    SurfacePtr loaded(IMG_Load(file.string().c_str()), SDL_FreeSurface);
    if (!loaded) return {nullptr, SDL_FreeSurface};
    return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

// pitch counts bytes and may exceed 4 * width, so the row offset is added before the cast and x
// after it.
Uint32* pixelAt(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch) + x;
}

// Copies `src` to (x, y) on `page` and repeats its outermost pixels `pad` times around it: smooth
// scaling that reads half a pixel past the sprite's edge then reads the edge, as it would at the
// border of the sprite's own texture.
void blitExtruded(SDL_Surface* src, SDL_Surface* page, int x, int y, int pad) {
    // (x, y) is the sprite's own corner, so the caller must leave `pad` free pixels on every side
    // of it. With a width of 3 and a pad of 2, px runs from -2 to 4 and sx reads 0, 0, 0, 1, 2, 2,
    // 2. Pixels are copied raw, without blending, so alpha survives unchanged.
    for (int py = -pad; py < src->h + pad; ++py) {
        const int sy = std::clamp(py, 0, src->h - 1);
        for (int px = -pad; px < src->w + pad; ++px) {
            const int sx = std::clamp(px, 0, src->w - 1);
            *pixelAt(page, x + px, y + py) = *pixelAt(src, sx, sy);
        }
    }
}

// Fills rows from left to right; a row is as high as its tallest box, and a closed row is never
// revisited.
struct Shelf {
    int width, height;
    int x = 0, y = 0, rowHeight = 0;
    // Where a box of w x h goes, or false when the page is full. Boxes come tallest first.
    bool place(int w, int h, SDL_Point& at) {
        if (w > width) return false;
        if (x + w > width) {
            y += rowHeight;
            x = 0;
            rowHeight = 0;
        }
        // A refusal here may already have opened a new row. usedHeight() stays right, because y
        // has taken over the old rowHeight.
        if (y + h > height) return false;
        at = {x, y};
        x += w;
        rowHeight = std::max(rowHeight, h);
        return true;
    }
    int usedHeight() const { return y + rowHeight; }
};

// Every page starts with a small white square: untextured fills drawn with it (the vertex colour
// times white) join the batch of the sprites around them.
constexpr int kWhiteSide = 4;

// A page's shelf with its white square placed; false when even that does not fit.
bool startPage(Shelf& shelf, int pad, SDL_Point& white) { return shelf.place(kWhiteSide + 2 * pad, kWhiteSide + 2 * pad, white); }

// How many of `sources` from `first` on a page of w x h takes, in order.
size_t fitting(const std::vector<SDL_Point>& boxes, size_t first, int w, int h, int pad) {
    // Dry run on a throwaway shelf. It stops at the first box refused, even if a later one would
    // fit, so a page always takes an unbroken run of the sorted list.
    Shelf shelf{w, h};
    SDL_Point at{};
    if (!startPage(shelf, pad, at)) return 0;
    size_t i = first;
    while (i < boxes.size() && shelf.place(boxes[i].x, boxes[i].y, at)) ++i;
    return i - first;
}

}  // namespace

bool AtlasPacker::Rules::load(const std::string& file, Rules& out, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file;
        return false;
    }
    // With exceptions off, malformed JSON comes back as a discarded value, which the next test
    // refuses.
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("atlases") || !j["atlases"].is_array()) {
        error = file + ": not an atlas rule file (an object with an \"atlases\" list)";
        return false;
    }
    // Resetting first means a missing key gets its default and not a value from an earlier load. A
    // refusal further down leaves `out` partly filled.
    out = {};
    out.maxSide = j.value("maxSide", out.maxSide);
    out.maxArea = j.value("maxArea", out.maxArea);
    out.longSide = j.value("longSide", out.longSide);
    out.pad = j.value("pad", out.pad);
    out.maxPage = j.value("maxPage", out.maxPage);
    for (const auto& a : j["atlases"]) {
        if (!a.is_object() || !a.contains("name") || !a["name"].is_string() || !a.contains("rules") ||
            !a["rules"].is_array()) {
            error = file + ": every atlas needs a \"name\" and a \"rules\" list";
            return false;
        }
        Atlas atlas{a["name"].get<std::string>(), {}};
        for (const auto& r : a["rules"])
            if (r.is_string()) atlas.rules.push_back(r.get<std::string>());
        out.atlases.push_back(std::move(atlas));
    }
    return true;
}

// The first match wins, in file order, so narrow rules belong before broad ones. Paths start at
// the assets folder: "sprites/ui/" takes "sprites/ui/coin.svg", and so does "*coin.svg".
int AtlasPacker::Rules::atlasOf(const std::string& spritePath) const {
    for (size_t i = 0; i < atlases.size(); ++i)
        for (const std::string& rule : atlases[i].rules) {
            const bool matches = rule.starts_with('*') ? spritePath.ends_with(std::string_view(rule).substr(1)) : spritePath.starts_with(rule);
            if (matches) return static_cast<int>(i);
        }
    return -1;
}

bool AtlasPacker::pack(const std::string& assetsDir, const Rules& rules, std::string& error) {
    pages_.clear();
    placements_.clear();
    std::vector<std::vector<Source>> byAtlas(rules.atlases.size());
    std::vector<fs::path> svgs;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(assetsDir) / "sprites"))
        if (entry.path().extension() == ".svg") svgs.push_back(entry.path());
    std::sort(svgs.begin(), svgs.end());
    for (const fs::path& svg : svgs) {
        const fs::path png = fs::path(svg).replace_extension(".png");
        if (!fs::exists(png)) continue;
        // Forward slashes on every platform, since this string is matched against the rules and
        // becomes the key in the index.
        const std::string sprite = fs::relative(svg, assetsDir).generic_string();
        const int atlas = rules.atlasOf(sprite);
        if (atlas < 0) continue;
        SurfacePtr pixels = loadRgba(png);
        if (!pixels) {
            error = png.string() + ": " + IMG_GetError();
            return false;
        }
        const int side = std::max(pixels->w, pixels->h);
        // With maxArea 100000 and longSide 1024, a 900x100 strip (90000 pixels) is packed although
        // 900 exceeds a maxSide of 512; a 1100x20 one is not.
        const bool slim = pixels->w * pixels->h <= rules.maxArea && side <= rules.longSide;
        if (side > rules.maxSide && !slim) continue;
        byAtlas[static_cast<size_t>(atlas)].push_back({sprite, std::move(pixels)});
    }
    for (size_t a = 0; a < byAtlas.size(); ++a)
        if (!byAtlas[a].empty() && !packAtlas(rules.atlases[a].name, byAtlas[a], rules, error)) return false;
    return true;
}

bool AtlasPacker::packAtlas(const std::string& name, std::vector<Source>& sources, const Rules& rules,
                            std::string& error) {
    // Tallest first, then widest, then by name: rows fill evenly and the result is the same every run.
    std::sort(sources.begin(), sources.end(), [](const Source& a, const Source& b) {
        if (a.pixels->h != b.pixels->h) return a.pixels->h > b.pixels->h;
        if (a.pixels->w != b.pixels->w) return a.pixels->w > b.pixels->w;
        return a.sprite < b.sprite;
    });
    // Built after the sort, so boxes[i] belongs to sources[i]. Each box includes the padding on
    // both sides.
    std::vector<SDL_Point> boxes;
    for (const Source& s : sources) boxes.push_back({s.pixels->w + 2 * rules.pad, s.pixels->h + 2 * rules.pad});
    size_t first = 0;
    int pageNumber = 0;
    while (first < sources.size()) {
        // The smallest page that takes every sprite left, else a full-size page and the rest on the next.
        int w = rules.maxPage, h = rules.maxPage;
        // Tries 256x128, 256x256, 512x256, 512x512 and so on. Ten 100x100 sprites with pad 2 make
        // 104-pixel boxes: 512x256 takes eight, 512x512 takes all ten in rows of 4, 4 and 2, and
        // the page is then cut to 312 rows.
        for (int side = 256; side <= rules.maxPage; side *= 2) {
            if (fitting(boxes, first, side, side / 2, rules.pad) == boxes.size() - first) {
                w = side;
                h = side / 2;
                break;
            }
            if (fitting(boxes, first, side, side, rules.pad) == boxes.size() - first) {
                w = h = side;
                break;
            }
        }
        const size_t count = fitting(boxes, first, w, h, rules.pad);
        // Without this exit the loop would never advance. The white square counts too: a 2044x2044
        // sprite with pad 2 needs a 2048 box, which moves below the square and overruns a 2048
        // page.
        if (count == 0) {
            error = sources[first].sprite + " does not fit on a " + std::to_string(rules.maxPage) + " px atlas page";
            return false;
        }
        Shelf shelf{w, h};
        SDL_Point white{};
        // Repeats the exact calls of the dry run, white square first, so each of the `count` boxes
        // is sure to find its place.
        startPage(shelf, rules.pad, white);
        std::vector<SDL_Point> at(count);
        for (size_t i = 0; i < count; ++i) shelf.place(boxes[first + i].x, boxes[first + i].y, at[i]);
        // Only the rows in use: a shorter page decodes faster.
        const int usedHeight = (shelf.usedHeight() + 3) / 4 * 4;
        SurfacePtr page(SDL_CreateRGBSurfaceWithFormat(0, w, usedHeight, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
        if (!page) {
            error = std::string("cannot make an atlas page: ") + SDL_GetError();
            return false;
        }
        SDL_FillRect(page.get(), nullptr, 0);
        const SDL_Rect whiteRect{white.x + rules.pad, white.y + rules.pad, kWhiteSide, kWhiteSide};
        const SDL_Rect whiteWithPad{white.x, white.y, kWhiteSide + 2 * rules.pad, kWhiteSide + 2 * rules.pad};
        // All bits set is opaque white in any channel order. The padding is white too, so smooth
        // scaling at the square's edge picks up no other colour.
        SDL_FillRect(page.get(), &whiteWithPad, 0xFFFFFFFFu);
        // The position this page will have once pushed below. It counts across atlases, while
        // pageNumber restarts for each one.
        const int pageIndex = static_cast<int>(pages_.size());
        for (size_t i = 0; i < count; ++i) {
            SDL_Surface* src = sources[first + i].pixels.get();
            const int x = at[i].x + rules.pad, y = at[i].y + rules.pad;
            blitExtruded(src, page.get(), x, y, rules.pad);
            placements_.push_back({sources[first + i].sprite, pageIndex, {x, y, src->w, src->h}});
        }
        // The first page has the plain name, later ones a number: "name.png", "name_1.png",
        // "name_2.png".
        std::string file = "sprites/atlas/" + name;
        if (pageNumber > 0) {
            file += '_';
            file += std::to_string(pageNumber);
        }
        pages_.push_back({file + ".png", std::move(page), whiteRect});
        first += count;
        ++pageNumber;
    }
    return true;
}

// "whites" runs parallel to "pages", so one page number serves both lists.
nlohmann::json AtlasPacker::index() const {
    nlohmann::json pages = nlohmann::json::array(), whites = nlohmann::json::array();
    for (const Page& p : pages_) {
        pages.push_back(p.file);
        whites.push_back({p.white.x, p.white.y, p.white.w, p.white.h});
    }
    nlohmann::json sprites = nlohmann::json::object();
    for (const Placement& p : placements_) sprites[p.sprite] = {p.page, p.rect.x, p.rect.y, p.rect.w, p.rect.h};
    return {{"pages", pages}, {"whites", whites}, {"sprites", sprites}};
}

bool AtlasPacker::write(const std::string& assetsDir, std::string& error) const {
    const fs::path dir = fs::path(assetsDir) / "sprites" / "atlas";
    std::error_code ec;
    fs::create_directories(dir, ec);
    // Pages of an earlier packing that this one no longer makes would be left behind unread.
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.path().extension() == ".png") fs::remove(entry.path(), ec);
    for (const Page& p : pages_) {
        const fs::path file = fs::path(assetsDir) / p.file;
        if (IMG_SavePNG(p.pixels.get(), file.string().c_str()) != 0) {
            error = file.string() + ": " + IMG_GetError();
            return false;
        }
    }
    // Written last, so a new index appears only after every page it names was saved.
    const fs::path indexFile = fs::path(assetsDir) / kIndexFile;
    std::ofstream out(indexFile);
    out << index().dump(1) << '\n';
    // Also catches a failed open, since writing to an unopened stream leaves it in a failed state.
    if (!out) {
        error = "cannot write " + indexFile.string();
        return false;
    }
    return true;
}

}  // namespace art
