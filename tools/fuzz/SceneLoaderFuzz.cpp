// libFuzzer target for the scene loader: any bytes handed to it as a scene file must be refused
// with a message or built into a scene, never crash, leak or trip the sanitizers. Each input is
// loaded twice into a fresh scene: once only checked (no hook runs), once activated, so the
// scripts' creation and enable hooks meet whatever field values the loader let through; what the
// activated load built is then drawn once, so the renderer meets those values too.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/Renderer.h"

namespace {

// The software renderer on a surface of the game's window size, as a headless screenshot draws.
plat::Renderer* frameRenderer() {
    static plat::Renderer renderer;
    static bool ready = [] {
        SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* sdl = canvas ? SDL_CreateSoftwareRenderer(canvas) : nullptr;
        return sdl && renderer.init(sdl);
    }();
    return ready ? &renderer : nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Refusals are the normal outcome here; only warnings and errors reach the console.
    plat::Log::configure("", true);
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) std::abort();
    IMG_Init(IMG_INIT_PNG);
    if (!frameRenderer()) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const bool activate : {false, true}) {
        plat::Scene scene("fuzz", 1);
        std::string error;
        if (plat::SceneLoader::loadText(scene, text, "fuzz.json", error, activate) && activate)
            frameRenderer()->draw(scene);
        plat::Log::clearRecent();
    }
    return 0;
}
