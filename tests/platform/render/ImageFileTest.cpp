// PNG files are read with libpng into straight RGBA, whatever their colour type, and a screenshot
// (an ARGB surface) is written with its channels where they belong.
#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include "platform/render/ImageFile.h"
#include "support/TempDir.h"

namespace {

// Writes two-pixel PNGs with libpng, one per colour layout, and reads them back through ImageFile
// to compare single pixels as plain RGBA. The same test then sends an ARGB surface through
// writePng and read, and ends with a missing file, which must give null and an SDL error that
// names it. Surfaces returned by read are freed by the test.
struct Rgba {
    Uint8 r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

// The pitch is in bytes, so it is divided by 4 to index 32-bit pixels; only surfaces with 4 bytes
// per pixel can be read this way. SDL_GetRGBA takes the channel order from the surface's own
// format, so the comparisons don't depend on it.
Rgba pixel(SDL_Surface* s, int x, int y) {
    Rgba p{};
    SDL_GetRGBA(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x], s->format, &p.r, &p.g, &p.b,
                &p.a);
    return p;
}

TEST(ImageFile, ReadsEachColourTypeAsStraightRgbaAndWritesAScreenshotBackTheSame) {
    TempDir dir("ragroom-imagefile");
    // Two pixels per file, in the file's own layout.
    struct Case {
        const char* name;
        png_uint_32 format;
        std::vector<Uint8> bytes;
        Rgba first, second;
    };
    // Straight alpha means red 200 at alpha 128 comes back as 200, not scaled to about 100, and
    // fully transparent green keeps its 255. Layouts without alpha read as opaque.
    const Case cases[] = {
        {"rgba", PNG_FORMAT_RGBA, {200, 10, 20, 128, 0, 255, 0, 0}, {200, 10, 20, 128}, {0, 255, 0, 0}},
        {"rgb", PNG_FORMAT_RGB, {200, 10, 20, 1, 2, 3}, {200, 10, 20, 255}, {1, 2, 3, 255}},
        {"grey", PNG_FORMAT_GRAY, {90, 255}, {90, 90, 90, 255}, {255, 255, 255, 255}},
        {"grey with alpha", PNG_FORMAT_GA, {90, 64, 0, 255}, {90, 90, 90, 64}, {0, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file(std::string(c.name) + ".png");
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = 2;
        image.height = 1;
        image.format = c.format;
        // A row stride of 0 tells libpng that the rows are tightly packed, as the byte lists are.
        ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, c.bytes.data(), 0, nullptr))
            << image.message;
        SDL_Surface* read = plat::ImageFile::read(path);
        ASSERT_NE(read, nullptr) << SDL_GetError();
        EXPECT_EQ(read->w, 2);
        EXPECT_EQ(read->h, 1);
        EXPECT_TRUE(pixel(read, 0, 0) == c.first);
        EXPECT_TRUE(pixel(read, 1, 0) == c.second);
        SDL_FreeSurface(read);
    }

    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(shot, nullptr, SDL_MapRGBA(shot->format, 250, 40, 5, 255));
    // One odd pixel in the last column and row shows up flipped rows or columns, and its unequal
    // channels show up swapped red and blue.
    const SDL_Rect corner{2, 1, 1, 1};
    SDL_FillRect(shot, &corner, SDL_MapRGBA(shot->format, 1, 2, 200, 255));
    ASSERT_TRUE(plat::ImageFile::writePng(shot, dir.file("shot.png"))) << SDL_GetError();
    SDL_FreeSurface(shot);
    SDL_Surface* back = plat::ImageFile::read(dir.file("shot.png"));
    ASSERT_NE(back, nullptr) << SDL_GetError();
    EXPECT_TRUE(pixel(back, 0, 0) == (Rgba{250, 40, 5, 255}));
    EXPECT_TRUE(pixel(back, 2, 1) == (Rgba{1, 2, 200, 255}));
    SDL_FreeSurface(back);

    EXPECT_EQ(plat::ImageFile::read(dir.file("missing.png")), nullptr);
    EXPECT_NE(std::string(SDL_GetError()).find("missing.png"), std::string::npos)
        << "the log line names the file";
}

}  // namespace
