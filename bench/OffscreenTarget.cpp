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
    if (window_) SDL_DestroyWindow(window_);
    if (videoOpened_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (fontsOpened_) TTF_Quit();
    if (imageOpened_) IMG_Quit();
}

bool OffscreenTarget::open(std::string& error) {
    imageOpened_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    fontsOpened_ = TTF_Init() == 0;
    // A hidden window with the graphics chip's renderer where the video driver has one (the
    // offscreen driver, through Mesa); otherwise a picture in memory with the software renderer.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        videoOpened_ = true;
        window_ = SDL_CreateWindow("bench", 0, 0, plat::Screen::width(), plat::Screen::height(),
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        if (window_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    }
    if (!sdl_) {
        canvas_ = SDL_CreateRGBSurfaceWithFormat(0, plat::Screen::width(), plat::Screen::height(), 32,
                                                 SDL_PIXELFORMAT_ARGB8888);
        sdl_ = canvas_ ? SDL_CreateSoftwareRenderer(canvas_) : nullptr;
    }
    if (!sdl_ || !renderer_.init(sdl_)) {
        error = std::string("cannot make an off-screen renderer: ") + SDL_GetError();
        return false;
    }
    if (std::string(rendererName()).rfind("opengl", 0) == 0)
        glFinish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    return true;
}

void OffscreenTarget::drawFrame() {
    plat::Engine& engine = plat::Engine::instance();
    if (!engine.scene()) return;
    renderer_.draw(*engine.scene());
    if (plat::Scene* kept = engine.keptScene()) renderer_.drawInterfaceLayer(*kept);
    if (plat::AdsManager* ads = plat::Ads::current()) renderer_.drawAds(*ads);
    // The renderer queues its commands; the frame's drawing is done once they are carried out. A
    // driver without a chip (Mesa's llvmpipe) goes on rasterising on threads of its own after
    // that: the frame is drawn once it has finished, and its work must not run into the next one.
    SDL_RenderFlush(sdl_);
    if (glFinish_) glFinish_();
}

const char* OffscreenTarget::rendererName() const {
    SDL_RendererInfo info{};
    return sdl_ && SDL_GetRendererInfo(sdl_, &info) == 0 ? info.name : "none";
}

}  // namespace bench
