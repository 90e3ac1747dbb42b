// The trail behind a moving object: which points it keeps, for how long, and that switching it off
// or clearing it leaves nothing to draw. And it draws: a stroke shows on a software renderer.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"
#include "support/SceneHarness.h"

namespace {

const char* kBlade = R"({"objects": [
    {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5, "background": "#000000"}]},
    {"name": "Blade", "components": [{"type": "TrailRenderer", "time": 0.2, "startWidth": 0.5, "minVertexDistance": 0.1,
        "startColor": "#ffffff", "endColor": "#ffffff00"}]}]})";

TEST(TrailRenderer, KeepsPointsFarEnoughApartForItsTimeAndForgetsThemWhenClearedOrOff) {
    SceneHarness h(kBlade);
    ASSERT_TRUE(h.loaded()) << h.error();
    plat::SceneObject* blade = h.object("Blade");
    auto* trail = h.get<plat::TrailRenderer>("Blade");
    for (int i = 0; i < 6; ++i) {
        blade->transform().setPosition({i * 0.5f, 0, 0});
        h.frame(0.02f);
    }
    ASSERT_EQ(trail->points().size(), 6u);
    EXPECT_EQ(trail->points().back().position, plat::Vec2(2.5f, 0));
    blade->transform().setPosition({2.55f, 0, 0});  // closer than minVertexDistance: not a new point
    h.frame(0.02f);
    EXPECT_EQ(trail->points().size(), 6u);
    h.frames(10, 0.02f);  // standing still: the old points age out; one stays where it stands
    EXPECT_EQ(trail->points().size(), 1u);
    trail->clear();
    EXPECT_TRUE(trail->points().empty());
    trail->setEnabled(false);
    blade->transform().setPosition({-2, 0, 0});
    h.frames(3, 0.02f);
    EXPECT_TRUE(trail->points().empty()) << "a switched-off trail records nothing";
}

TEST(TrailRenderer, AStrokeIsDrawnAlongItsPath) {
    SceneHarness h(kBlade);
    ASSERT_TRUE(h.loaded()) << h.error();
    plat::SceneObject* blade = h.object("Blade");
    for (int i = 0; i <= 8; ++i) {
        blade->transform().setPosition({-4 + i * 0.5f, 0, 0});
        h.frame(0.01f);
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    plat::Renderer renderer;
    ASSERT_TRUE(renderer.init(sdl));
    renderer.draw(h.scene());
    auto lit = [&](int x, int y) {
        Uint8 r, g, b, a;
        SDL_GetRGBA(static_cast<Uint32*>(surface->pixels)[y * 1280 + x], surface->format, &r, &g, &b, &a);
        return r > 100;
    };
    // 72 px per unit around (0, 0): the stroke runs from x = -4 to 0 along y = 0.
    EXPECT_TRUE(lit(640 - 72, 360)) << "on the stroke";
    EXPECT_TRUE(lit(640 - 72 * 3, 360)) << "on the stroke, further back";
    EXPECT_FALSE(lit(640 - 72, 360 - 72)) << "a unit above it";
    EXPECT_FALSE(lit(640 + 72 * 2, 360)) << "ahead of the blade";
    renderer.shutdown();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

}  // namespace
