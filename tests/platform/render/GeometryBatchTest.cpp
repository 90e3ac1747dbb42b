#include "platform/render/GeometryBatch.h"

#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

// Quads on a small software canvas: a batch that merges must draw what one that does not merge
// draws, in the same order, with fewer calls.
class GeometryBatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(canvas_, nullptr);
        sdl_ = SDL_CreateSoftwareRenderer(canvas_);
        ASSERT_NE(sdl_, nullptr);
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
        for (SDL_Texture*& t : textures_) {
            t = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
            ASSERT_NE(t, nullptr);
            const std::vector<Uint32> white(16, 0xFFFFFFFFu);
            SDL_UpdateTexture(t, nullptr, white.data(), 16);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        }
    }
    void TearDown() override {
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(canvas_);
    }

    // A square of `side` at (x, y) in one colour.
    static void square(plat::GeometryBatch& batch, SDL_Texture* tex, float x, float y, float side, SDL_Color c) {
        const SDL_FPoint corners[4] = {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
        const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        batch.addQuad(tex, corners, uv, c);
    }

    // Clears the canvas to black and starts `batch` on it.
    void beginOnClearCanvas(plat::GeometryBatch& batch, bool merge) {
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
        SDL_RenderClear(sdl_);
        batch.begin(sdl_, merge);
    }

    // Flushes `batch` to the canvas and reads the first 48 pixels of row y.
    std::vector<Uint32> flushAndReadRow(plat::GeometryBatch& batch, int y) {
        batch.flush();
        SDL_RenderFlush(sdl_);
        std::vector<Uint32> row;
        for (int x = 0; x < 48; ++x) row.push_back(pixel(x, y));
        return row;
    }

    Uint32 pixel(int x, int y) const {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(canvas_->pixels) + y * canvas_->pitch)[x];
    }

    SDL_Surface* canvas_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    SDL_Texture* textures_[2] = {};
};

TEST_F(GeometryBatchTest, ConsecutiveDrawsOfOneTextureGoOutAsOneCallInTheirOrder) {
    SDL_Texture* a = textures_[0];
    SDL_Texture* b = textures_[1];
    const SDL_Color red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    // Each step: texture, square's left edge, colour. Squares overlap their predecessor by half.
    struct Step {
        SDL_Texture* tex;
        float x;
        SDL_Color color;
    };
    struct Case {
        std::string name;
        std::vector<Step> steps;
        int mergedCalls, switches;
    };
    const std::vector<Case> cases = {
        {"one texture", {{a, 0, red}, {a, 8, green}, {a, 16, blue}}, 1, 1},
        {"two textures in turn", {{a, 0, red}, {b, 8, green}, {a, 16, blue}}, 3, 3},
        {"a run, then another texture", {{a, 0, red}, {a, 8, green}, {b, 16, blue}}, 2, 2},
        {"untextured between", {{a, 0, red}, {nullptr, 8, green}, {nullptr, 16, blue}, {a, 24, red}}, 3, 3},
    };
    for (const Case& c : cases) {
        std::vector<Uint32> pictures[2];
        for (const bool merge : {false, true}) {
            plat::GeometryBatch batch;
            beginOnClearCanvas(batch, merge);
            for (const Step& s : c.steps) square(batch, s.tex, s.x, 4, 16, s.color);
            pictures[merge] = flushAndReadRow(batch, 12);
            EXPECT_EQ(batch.stats().drawCalls, merge ? c.mergedCalls : static_cast<int>(c.steps.size())) << c.name;
            // Merging removes calls, not switches: a switch is a change between neighbouring calls.
            EXPECT_EQ(batch.stats().textureSwitches, c.switches) << c.name;
        }
        EXPECT_EQ(pictures[0], pictures[1]) << c.name << ": merging changed what covers what";
        // The last square drawn is on top where it overlaps the one before.
        EXPECT_EQ(pixel(static_cast<int>(c.steps.back().x) + 2, 12) & 0xFFFFFFu,
                  (Uint32(c.steps.back().color.r) << 16) | (Uint32(c.steps.back().color.g) << 8) | c.steps.back().color.b)
            << c.name;
    }
}

TEST_F(GeometryBatchTest, AnUnflushedBatchDrawsNothingAndFlushingTwiceDrawsOnce) {
    plat::GeometryBatch batch;
    batch.begin(sdl_, true);
    square(batch, textures_[0], 0, 0, 8, {255, 255, 255, 255});
    EXPECT_EQ(batch.stats().drawCalls, 0);
    batch.flush();
    batch.flush();
    EXPECT_EQ(batch.stats().drawCalls, 1);
    // Vertices given in threes, without indices: a trailing pair makes no triangle.
    const SDL_Vertex loose[5] = {{{0, 0}, {255, 0, 0, 255}, {0, 0}}, {{9, 0}, {255, 0, 0, 255}, {0, 0}},
                                 {{0, 9}, {255, 0, 0, 255}, {0, 0}}, {{30, 30}, {255, 0, 0, 255}, {0, 0}},
                                 {{40, 30}, {255, 0, 0, 255}, {0, 0}}};
    batch.add(nullptr, loose, 5, nullptr, 0);
    batch.flush();
    EXPECT_EQ(batch.stats().drawCalls, 2);
    EXPECT_EQ(batch.stats().textureSwitches, 2);
}

TEST_F(GeometryBatchTest, AFillJoinsABatchWhoseTextureHasAWhiteSpotAndLooksTheSame) {
    // Texture 1 is white all over, so its middle is a white spot; texture 0 has none registered.
    const SDL_Color grey{90, 90, 90, 255};
    const SDL_Vertex fill[3] = {{{20, 0}, grey, {0, 0}}, {{40, 0}, grey, {0, 0}}, {{20, 20}, grey, {0, 0}}};
    struct Case {
        SDL_Texture* before;
        int calls;
    };
    for (const Case c : {Case{textures_[1], 1}, Case{textures_[0], 2}, Case{nullptr, 1}}) {
        std::vector<Uint32> pictures[2];
        for (const bool merge : {false, true}) {
            plat::GeometryBatch batch;
            beginOnClearCanvas(batch, merge);
            batch.setWhite(textures_[1], {0.5f, 0.5f});
            if (c.before) square(batch, c.before, 0, 0, 16, {255, 0, 0, 255});
            batch.addFill(fill, 3, nullptr, 0);
            pictures[merge] = flushAndReadRow(batch, 4);
            if (merge) {
                EXPECT_EQ(batch.stats().drawCalls, c.calls);
            }
        }
        EXPECT_EQ(pictures[0], pictures[1]) << "the fill drawn with the white spot is the untextured fill";
        EXPECT_EQ(pixel(24, 4) & 0xFFFFFFu, 0x5A5A5Au);
    }
}

}  // namespace
