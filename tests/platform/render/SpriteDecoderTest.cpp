// Sprite images decoded ahead on threads of their own must be the images a decode on the spot
// gives: the PNG beside an SVG first, the SVG itself without one, nothing for a file that is not
// there or not a picture; each image is handed out once, and what nobody took is freed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/SceneLoader.h"
#include "platform/render/SpriteDecoder.h"
#include "support/TempDir.h"

namespace {

void writePng(const std::string& path, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 10, 10, 255));
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

void writeSvg(const std::string& path, int w, int h) {
    std::ofstream(path) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
                        << "\"><rect width=\"" << w << "\" height=\"" << h << "\" fill=\"#00ff00\"/></svg>";
}

TEST(SpriteDecoder, AheadOrOnTheSpotEachSpriteIsItsPngOrElseItsSvgHandedOutOnce) {
    TempDir assets("ragroom-decoder");
    writePng(assets.file("plain.png"), 3, 2);
    writeSvg(assets.file("drawn.svg"), 40, 40);
    writePng(assets.file("drawn.png"), 5, 4);  // the art tools' PNG of drawn.svg
    writeSvg(assets.file("only.svg"), 7, 6);
    std::ofstream(assets.file("broken.png")) << "this is not a picture";
    const std::string oldAssets = plat::SceneLoader::assetsDir();
    plat::SceneLoader::setAssetsDir(assets.path().string());

    struct Sprite {
        const char* path;
        int w, h;  // 0: no image
    };
    const Sprite sprites[] = {
        {"plain.png", 3, 2}, {"drawn.svg", 5, 4}, {"only.svg", 7, 6}, {"missing.svg", 0, 0}, {"broken.png", 0, 0},
    };
    std::vector<std::string> paths;
    for (const Sprite& s : sprites) paths.push_back(s.path);
    plat::SpriteDecoder decoder;
    decoder.start(paths);
    decoder.start({"plain.png"});  // asked for twice, decoded once
    for (const Sprite& s : sprites) {
        SCOPED_TRACE(s.path);
        for (SDL_Surface* image : {plat::SpriteDecoder::decode(s.path), decoder.take(s.path)}) {
            ASSERT_EQ(image != nullptr, s.w > 0);
            if (!image) continue;
            EXPECT_EQ(image->w, s.w);
            EXPECT_EQ(image->h, s.h);
            SDL_FreeSurface(image);
        }
        EXPECT_EQ(decoder.take(s.path), nullptr) << "handed out once";
    }
    EXPECT_EQ(decoder.take("never-asked.png"), nullptr);

    decoder.start({"plain.png", "only.svg"});
    decoder.clear();  // frees both untaken (the leak check would see them otherwise)
    EXPECT_EQ(decoder.take("plain.png"), nullptr);
    plat::SceneLoader::setAssetsDir(oldAssets);
}

TEST(SpriteDecoder, ASpriteOnAnAtlasPageIsDecodedAheadAsItsPage) {
    TempDir assets("ragroom-decoder-atlas");
    std::filesystem::create_directories(assets.path() / "sprites/atlas");
    writePng(assets.file("sprites/atlas/page.png"), 16, 8);
    writePng(assets.file("own.png"), 3, 2);
    std::ofstream(assets.file(plat::SpriteDecoder::kAtlasIndex))
        << R"({"pages": ["sprites/atlas/page.png"], "sprites": {"a.svg": [0, 0, 0, 4, 4], "b.svg": [0, 8, 0, 4, 4]}})";
    const std::string oldAssets = plat::SceneLoader::assetsDir();
    plat::SceneLoader::setAssetsDir(assets.path().string());

    plat::SpriteDecoder decoder;
    decoder.start({"a.svg", "b.svg", "own.png"});
    SDL_Surface* page = decoder.take("sprites/atlas/page.png");
    ASSERT_NE(page, nullptr) << "two sprites of one page: the page, decoded once";
    EXPECT_EQ(page->w, 16);
    SDL_FreeSurface(page);
    EXPECT_EQ(decoder.take("a.svg"), nullptr);
    SDL_Surface* own = decoder.take("own.png");
    EXPECT_NE(own, nullptr) << "a sprite on no page is decoded as itself";
    SDL_FreeSurface(own);
    EXPECT_EQ(decoder.atlas().size(), 2u);
    decoder.clear();
    plat::SceneLoader::setAssetsDir(oldAssets);
}

}  // namespace
