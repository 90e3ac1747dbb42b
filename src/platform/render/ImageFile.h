#pragma once
// Image files in and out. PNG, which every shipped sprite and atlas page is, goes through libpng
// directly; other formats (an SVG drawn before the art tools have rasterised it) through SDL_image,
// opened at run time the first time one is asked for. Linked, SDL_image and the codec libraries it
// brings (JPEG, TIFF, WebP and theirs) would be mapped and bound before main on every start, for
// files the game never reads.
#include <SDL.h>

#include <string>

namespace plat {

class ImageFile {
  public:
    // A new surface the caller frees, or null with SDL_GetError saying why.
    static SDL_Surface* read(const std::string& path);
    // Writes a 32-bit surface as an RGBA PNG; false with SDL_GetError saying why.
    static bool writePng(SDL_Surface* surface, const std::string& path);
};

}  // namespace plat
