#pragma once
// An off-screen target the size of the game's screen, drawn through the game's own renderer: what a
// frame of the running scene costs to draw, with nothing on screen.
#include <string>

#include <SDL.h>

#include "platform/render/Renderer.h"

namespace bench {

class OffscreenTarget {
  public:
    OffscreenTarget() = default;
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // False with a reason when SDL cannot make the picture or its renderer.
    bool open(std::string& error);
    // Draws the engine's running scene, its kept interface and the ads, as the program does, and
    // returns once the graphics driver has carried out all of it.
    void drawFrame();
    const plat::Renderer::DrawStats& lastFrameStats() const { return renderer_.drawStats(); }
    // SDL's name of the renderer in use ("opengl", "software").
    const char* rendererName() const;

  private:
    SDL_Window* window_ = nullptr;
    SDL_Surface* canvas_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    plat::Renderer renderer_;
    bool videoOpened_ = false, imageOpened_ = false, fontsOpened_ = false;
    void (*glFinish_)() = nullptr;  // of the OpenGL renderer's context
};

}  // namespace bench
