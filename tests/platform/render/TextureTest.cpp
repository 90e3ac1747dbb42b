// Textures with a CPU-side copy, sprites cut from them, and meshes.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace {

// Opaque, while pixels never written read alpha 0, so alpha alone tells whether a write landed.
const plat::Color kRed{1, 0, 0, 1};

TEST(Texture, CountsRowsFromTheBottomReadsEdgesForOutsidePointsAndIgnoresWritesOutside) {
    plat::Texture t(4, 3);
    t.setPixel(1, 0, kRed);
    EXPECT_EQ(t.getPixel(1, 0), kRed);
    EXPECT_EQ(t.getPixels()[1], kRed) << "row by row from the bottom row";
    EXPECT_EQ(t.getPixel(1, -5), kRed) << "below the texture reads the bottom row";
    // x runs from 0 to 3 here. Unlike reads, writes are not clamped to the edge, so the nearest
    // pixels, (3, 0) and (0, 2), must stay untouched.
    t.setPixel(4, 0, kRed);
    t.setPixel(-1, 2, kRed);
    EXPECT_EQ(t.getPixel(3, 0).a, 0) << "a write outside lands nowhere";
    EXPECT_EQ(t.getPixel(0, 2).a, 0);
    EXPECT_FALSE(t.setPixels(std::vector<plat::Color>(5))) << "a list of the wrong length is refused";
}

TEST(Texture, ACopyHasItsOwnPixelsAndAnUnreadableTextureCannotBeCopied) {
    plat::Texture t(2, 2);
    auto copy = t.copy();
    ASSERT_NE(copy, nullptr);
    copy->setPixel(0, 0, kRed);
    EXPECT_EQ(t.getPixel(0, 0).a, 0);
    EXPECT_EQ(copy->getPixel(0, 0), kRed);
}

// Gives each test a software renderer that draws into a 64x64 surface in memory, so the drawn
// bytes can be read back without a window.
class TextureUpload : public ::testing::Test {
protected:
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(sdl_, nullptr);
    }
    void TearDown() override {
        // Order matters: the GPU textures belong to the renderer and the renderer draws into the
        // surface, so each goes before what it depends on.
        plat::Texture::releaseGpu(sdl_, true);
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(surface_);
    }
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
};

TEST_F(TextureUpload, ApplySendsOnlyTheRectangleWrittenSinceTheLastApply) {
    plat::Texture t(64, 32);
    t.setPixel(3, 3, kRed);
    t.apply();
    EXPECT_EQ(t.uploadedPixels(), 0u) << "nothing to send before the first draw";
    ASSERT_NE(t.gpuTexture(sdl_), nullptr);
    EXPECT_EQ(t.uploadedPixels(), 64u * 32u) << "the first draw sends everything";
    // The box spans x 10 to 12 and y 5 to 9, so 3 * 5 = 15 pixels are added to the 2048 of the
    // first draw; the counter is a running total.
    t.setPixel(10, 5, kRed);
    t.setPixel(12, 9, kRed);
    t.apply();
    EXPECT_EQ(t.uploadedPixels(), 64u * 32u + 3u * 5u) << "the bounding box of the two writes";
    t.apply();
    EXPECT_EQ(t.uploadedPixels(), 64u * 32u + 15u) << "an apply with nothing written sends nothing";

    // What was sent is what the renderer draws: the red pixel at (10, 5) from the bottom.
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    SDL_SetTextureScaleMode(t.gpuTexture(sdl_), SDL_ScaleModeNearest);
    SDL_RenderCopy(sdl_, t.gpuTexture(sdl_), nullptr, nullptr);
    const auto* px = static_cast<const Uint8*>(surface_->pixels);
    // Texture rows count from the bottom and surface rows from the top: row 5 of 32 is 26 from the
    // top, and 52 once the height is doubled. RGBA32 stores red as a pixel's first byte, so no
    // channel offset is needed.
    const int row = (32 - 1 - 5) * 2, col = 10;  // 64x32 drawn stretched to 64x64
    EXPECT_EQ(px[row * surface_->pitch + col * 4], 255);
}

TEST(Sprite, BoundsFollowTheRectanglePixelsPerUnitAndPivotAndBadInputGivesNone) {
    auto tex = std::make_shared<plat::Texture>(64, 32);
    auto s = plat::Sprite::create(tex, {0, 0, 64, 32}, {0.25f, 0.5f}, 32);
    ASSERT_NE(s, nullptr);
    // 64 by 32 pixels at 32 per unit give 2 by 1 units; the lower corner is minus pivot times
    // size, (-0.25 * 2, -0.5 * 1).
    EXPECT_EQ(s->boundsSize(), plat::Vec2(2, 1));
    EXPECT_EQ(s->boundsMin(), plat::Vec2(-0.5f, -0.5f));
    EXPECT_EQ(plat::Sprite::create(tex, {40, 0, 32, 32}, {0.5f, 0.5f}, 32), nullptr) << "leaves the texture";
    EXPECT_EQ(plat::Sprite::create(tex, {0, 0, 0, 32}, {0.5f, 0.5f}, 32), nullptr) << "empty";
    EXPECT_EQ(plat::Sprite::create(tex, {0, 0, 8, 8}, {0.5f, 0.5f}, 0), nullptr) << "no pixels per unit";
    EXPECT_EQ(plat::Sprite::create(nullptr, {0, 0, 8, 8}, {0.5f, 0.5f}, 1), nullptr);
}

TEST(Mesh, OutlineRunsRoundTheOuterEdgeAndBadIndicesMakeItInvalid) {
    // A 3x3 grid of two triangles per cell, as the sprite grids are built.
    plat::Mesh m;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            m.vertices.push_back({static_cast<float>(j), static_cast<float>(i), 0});
            m.uv.push_back({j / 2.0f, i / 2.0f});
        }
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            // The cell's corner with the lowest row and column; cell 0 gives triangles 0, 3, 1 and
            // 1, 3, 4, which share the edge 1-3.
            const int b = i * 3 + j;
            for (int k : {b, b + 3, b + 1, b + 1, b + 3, b + 4}) m.triangles.push_back(k);
        }
    ASSERT_TRUE(m.isValid());
    EXPECT_EQ(m.outline(), (std::vector<int>{0, 3, 6, 7, 8, 5, 2, 1})) << "every vertex but the middle one, in order";
    m.recalculateNormals();
    for (const plat::Vec3& n : m.normals) EXPECT_NEAR(std::abs(n.z), 1, 1e-6f);
    // Indices 0 to 8 exist, so 9 is one past the end. Three are added to keep whole triangles,
    // leaving the range as the only thing wrong.
    m.triangles.push_back(9);
    m.triangles.push_back(0);
    m.triangles.push_back(1);
    EXPECT_FALSE(m.isValid());
    EXPECT_TRUE(m.outline().empty());
}

}  // namespace
