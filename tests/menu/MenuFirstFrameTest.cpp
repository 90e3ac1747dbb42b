// The real menu's first frame as the game draws it: every glyph it shows, the ad banner's words too,
// goes onto the glyph pages before anything is drawn. A glyph copied onto a page that a queued draw
// reads makes the driver finish that draw first, and the first frame brings a few hundred of them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <SDL.h>

#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/services/Ads.h"
#include "platform/services/AdsManager.h"
#include "platform/text/DeviceLanguage.h"
#include "support/SceneHarness.h"
#include "support/SceneText.h"

TEST(MenuFirstFrame, EveryGlyphItShowsIsOnThePagesBeforeItDraws) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    plat::Screen::setSize(1280, 720);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    // Japanese takes the second face, which the glyphs drawn ahead open on a thread of their own.
    for (const char* language : {"en", "ja"}) {
        plat::DeviceLanguage::setOverride(*plat::DeviceLanguage::parse(language));
        SceneHarness menu(sceneText("menu.json"));
        ASSERT_TRUE(menu.loaded()) << menu.error();
        menu.frames(6);  // the device's language is applied after a moment
        const plat::AdsManager* ads = plat::Ads::current();
        ASSERT_NE(ads, nullptr) << language;
        ASSERT_FALSE(ads->visibleBanners().empty()) << language << ": the menu shows its banner from the start";
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(sdl, nullptr);
        {
            plat::Renderer renderer;
            ASSERT_TRUE(renderer.init(sdl));
            renderer.draw(menu.scene());
            const size_t ahead = renderer.glyphs().glyphCount();
            renderer.drawAds(*ads);
            EXPECT_GT(ahead, 100u) << language;
            EXPECT_EQ(renderer.glyphs().glyphCount(), ahead)
                << language << ": the banner's words were laid out ahead as they are drawn";
            renderer.shutdown();
        }
        SDL_DestroyRenderer(sdl);
        plat::DeviceLanguage::clearOverride();
    }
    SDL_FreeSurface(surface);
}
