// The PNG the art tools write beside each sprite SVG is what the game shows in its place: it must be
// exactly what the SVG rasterises to now, or the game shows old art. The same holds for the atlas
// pages packed from those PNGs.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "AtlasPacker.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteAtlas.h"

namespace {

namespace fs = std::filesystem;

// Guards generated art against drifting from its sources by making it again and comparing pixels.
// Images are brought to ARGB8888 first so that they can be compared byte by byte. One test sets
// each PNG against the SVG beside it; the other packs the sprites afresh in memory and compares
// the result with the index and pages on disk. The helpers that return surfaces hand them to the
// caller to free, and give null on failure.
SDL_Surface* loadArgb(const fs::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    // The conversion made a surface of its own, so the loaded one is freed whether or not that
    // worked.
    SDL_FreeSurface(loaded);
    return argb;
}

// Goes row by row because the pitches may differ and bytes past w * 4 are padding, not pixels.
// Both surfaces must be non-null and have 4 bytes per pixel.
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
        // An SVG without a PNG is no failure; it just isn't counted as a pair.
        if (!fs::exists(png)) continue;
        ++pairs;
        SDL_Surface* fromSvg = loadArgb(entry.path());
        SDL_Surface* fromPng = loadArgb(png);
        // A file that can't be loaded counts as stale. The null tests must come first, since
        // samePixels reads through both pointers; SDL_FreeSurface accepts null, so the frees need
        // no test.
        if (!fromSvg || !fromPng || !samePixels(fromSvg, fromPng))
            stale.push_back(fs::relative(png, sprites).string());
        SDL_FreeSurface(fromSvg);
        SDL_FreeSurface(fromPng);
    }
    // With no pairs the stale list would be empty too, and the test would pass without comparing
    // anything.
    EXPECT_GT(pairs, 0) << "no rasterised sprites under " << sprites;
    // The message is only evaluated when the check fails, so front() is not reached on an empty
    // list.
    EXPECT_TRUE(stale.empty()) << stale.size() << " PNGs differ from their SVGs, first " << stale.front()
                               << "; run tools/art/rasterize.sh and commit the PNGs";
}

// SDL's parameter isn't const, hence the cast. The result is a copy, so freeing it leaves the
// packer's page alone.
SDL_Surface* asArgb(const SDL_Surface* s) { return SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(s), SDL_PIXELFORMAT_ARGB8888, 0); }

TEST(RasterizedSprites, AtlasPagesAndIndexAreWhatPackingTheSpritesGivesNow) {
    const std::string assets = RAGROOM_SOURCE_ASSETS;
    const std::string again = "; run tools/art/rasterize.sh and commit assets/sprites/atlas";
    std::string error;
    art::AtlasPacker::Rules rules;
    ASSERT_TRUE(art::AtlasPacker::Rules::load(RAGROOM_ATLAS_RULES, rules, error)) << error;
    art::AtlasPacker packer;
    ASSERT_TRUE(packer.pack(assets, rules, error)) << error;
    ASSERT_FALSE(packer.placements().empty());

    // The index as the game reads it.
    plat::SpriteAtlas atlas;
    ASSERT_TRUE(atlas.load((fs::path(assets) / plat::Renderer::kAtlasIndex).string(), error)) << error;
    std::vector<std::string> packedPages;
    for (const auto& page : packer.pages()) packedPages.push_back(page.file);
    EXPECT_EQ(atlas.pages(), packedPages) << again;
    // The loop below only looks up sprites that were packed now; the count is what catches entries
    // left in the index for sprites that are gone.
    EXPECT_EQ(atlas.size(), packer.placements().size()) << again;
    std::vector<std::string> misplaced;
    for (const auto& p : packer.placements()) {
        const plat::SpriteAtlas::Placement* found = atlas.find(p.sprite);
        if (!found || found->page != p.page || !SDL_RectEquals(&found->rect, &p.rect)) misplaced.push_back(p.sprite);
    }
    EXPECT_TRUE(misplaced.empty()) << misplaced.size() << " sprites not where the index says, first "
                                   << (misplaced.empty() ? "" : misplaced.front()) << again;

    // The index can match while a page is old: a sprite repainted at the same size keeps its
    // rectangle, so the pixels are compared as well.
    for (const auto& page : packer.pages()) {
        SDL_Surface* committed = loadArgb(fs::path(assets) / page.file);
        SDL_Surface* packed = asArgb(page.pixels.get());
        EXPECT_TRUE(committed && packed && samePixels(committed, packed)) << page.file << " is stale" << again;
        SDL_FreeSurface(committed);
        SDL_FreeSurface(packed);
    }
}

}  // namespace
