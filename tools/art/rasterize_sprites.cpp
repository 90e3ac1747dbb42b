// rasterize_sprites: writes a PNG beside every SVG sprite, drawn by the same SVG loader the game
// would use, so the game only decodes PNGs at start. The SVGs stay the source; run it after any art
// change (tools/art/rasterize.sh) and commit both.
//
//   rasterize_sprites FILE.svg...
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (IMG_Init(IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "cannot start the image library: %s\n", IMG_GetError());
        return 1;
    }
    int failed = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string svg = argv[i];
        if (svg.size() < 5 || svg.compare(svg.size() - 4, 4, ".svg") != 0) {
            std::fprintf(stderr, "%s: not an SVG file\n", svg.c_str());
            ++failed;
            continue;
        }
        const std::string png = svg.substr(0, svg.size() - 4) + ".png";
        SDL_Surface* picture = IMG_Load(svg.c_str());
        if (!picture || IMG_SavePNG(picture, png.c_str()) != 0) {
            std::fprintf(stderr, "%s: %s\n", svg.c_str(), IMG_GetError());
            ++failed;
        }
        SDL_FreeSurface(picture);
    }
    IMG_Quit();
    return failed == 0 ? 0 : 1;
}
