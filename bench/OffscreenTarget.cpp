#include "OffscreenTarget.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Screen.h"
#include "platform/services/Ads.h"

namespace bench {

OffscreenTarget::~OffscreenTarget() {
    renderer_.shutdown();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (canvas_) SDL_FreeSurface(canvas_);
    if (fontsOpened_) TTF_Quit();
    if (imageOpened_) IMG_Quit();
}

bool OffscreenTarget::open(std::string& error) {
    imageOpened_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    fontsOpened_ = TTF_Init() == 0;
    canvas_ = SDL_CreateRGBSurfaceWithFormat(0, plat::Screen::width(), plat::Screen::height(), 32,
                                             SDL_PIXELFORMAT_ARGB8888);
    sdl_ = canvas_ ? SDL_CreateSoftwareRenderer(canvas_) : nullptr;
    if (!sdl_ || !renderer_.init(sdl_)) {
        error = std::string("cannot make an off-screen renderer: ") + SDL_GetError();
        return false;
    }
    return true;
}

void OffscreenTarget::drawFrame() {
    plat::Engine& engine = plat::Engine::instance();
    if (!engine.scene()) return;
    renderer_.draw(*engine.scene());
    if (plat::Scene* kept = engine.keptScene()) renderer_.drawInterfaceLayer(*kept);
    if (plat::AdsManager* ads = plat::Ads::current()) renderer_.drawAds(*ads);
}

}  // namespace bench
