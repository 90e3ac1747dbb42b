// The PNG the art tools write beside each sprite SVG is what the game shows in its place: it must be
// exactly what the SVG rasterises to now, or the game shows old art.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

SDL_Surface* loadArgb(const fs::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return argb;
}

bool samePixels(const SDL_Surface* a, const SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y) {
        const auto* rowA = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const auto* rowB = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        if (!std::equal(rowA, rowA + a->w * 4, rowB)) return false;
    }
    return true;
}

TEST(RasterizedSprites, EveryPngMatchesTheSvgItWasMadeFrom) {
    const fs::path sprites = fs::path(RAGROOM_SOURCE_ASSETS) / "sprites";
    std::vector<std::string> stale;
    int pairs = 0;
    for (const auto& entry : fs::recursive_directory_iterator(sprites)) {
        if (entry.path().extension() != ".svg") continue;
        const fs::path png = fs::path(entry.path()).replace_extension(".png");
        if (!fs::exists(png)) continue;
        ++pairs;
        SDL_Surface* fromSvg = loadArgb(entry.path());
        SDL_Surface* fromPng = loadArgb(png);
        if (!fromSvg || !fromPng || !samePixels(fromSvg, fromPng))
            stale.push_back(fs::relative(png, sprites).string());
        SDL_FreeSurface(fromSvg);
        SDL_FreeSurface(fromPng);
    }
    EXPECT_GT(pairs, 0) << "no rasterised sprites under " << sprites;
    EXPECT_TRUE(stale.empty()) << stale.size() << " PNGs differ from their SVGs, first " << stale.front()
                               << "; run tools/art/rasterize.sh and commit the PNGs";
}

}  // namespace
