/*
 * Reads and writes image surfaces, choosing the decoder by the path's ending and not by the file's
 * content. PNG paths go to libpng; the rest go through a function pointer looked up once in the
 * SDL_image library. Failures found here are put into SDL's error text before null or false is
 * returned.
 */
#include "platform/render/ImageFile.h"

#include <SDL_image.h>
#include <png.h>

#include <optional>

#include "platform/core/LoadedFunction.h"

namespace plat {

namespace {

bool hasPngSuffix(const std::string& path) {
    // Without this check `size() - 4` would wrap round for a shorter path and substr would throw.
    if (path.size() < 4) return false;
    std::string suffix = path.substr(path.size() - 4);
    for (char& c : suffix) c = static_cast<char>(SDL_tolower(static_cast<unsigned char>(c)));
    return suffix == ".png";
}

SDL_Surface* readPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        SDL_SetError("cannot read %s: %s", path.c_str(), image.message);
        return nullptr;
    }
    // Straight (not premultiplied) RGBA bytes, whatever the file's colour type, as SDL_image gave.
    image.format = PNG_FORMAT_RGBA;
    // RGBA32 means the bytes R, G, B, A in memory on either endianness, which matches
    // PNG_FORMAT_RGBA, so libpng can decode straight into the pixels.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(image.width), static_cast<int>(image.height), 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        // Giving up between begin and finish leaves libpng's read state to be freed here;
        // png_image_finish_read frees it itself, even on failure.
        png_image_free(&image);
        return nullptr;
    }
    if (!png_image_finish_read(&image, nullptr, s->pixels, s->pitch, nullptr)) {
        SDL_SetError("cannot decode %s: %s", path.c_str(), image.message);
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

using LoadFn = decltype(&IMG_Load);

// Opened on the first image that is not a PNG; the handle stays open with the process.
LoadFn imageLibraryLoad() {
    // An empty optional means not tried yet, while a stored null means the library could not be
    // opened, which is not tried again.
    static std::optional<LoadFn> load;
    if (!load) {
        void* handle = SDL_LoadObject(RAGROOM_IMAGE_LIBRARY);
        LoadFn fn = nullptr;
        if (handle) loadFunction(handle, fn, "IMG_Load");
        load = fn;
    }
    return *load;
}

}  // namespace

SDL_Surface* ImageFile::read(const std::string& path) {
    if (hasPngSuffix(path)) return readPng(path);
    LoadFn load = imageLibraryLoad();
    if (!load) {
        SDL_SetError("cannot read %s: %s is not there to read it", path.c_str(), RAGROOM_IMAGE_LIBRARY);
        return nullptr;
    }
    return load(path.c_str());
}

bool ImageFile::writePng(SDL_Surface* surface, const std::string& path) {
    // Works on a converted copy, so the caller's surface stays as it is and remains the caller's
    // to free.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(rgba->w);
    image.height = static_cast<png_uint_32>(rgba->h);
    image.format = PNG_FORMAT_RGBA;
    const bool ok = png_image_write_to_file(&image, path.c_str(), 0, rgba->pixels, rgba->pitch, nullptr) != 0;
    if (!ok) SDL_SetError("cannot write %s: %s", path.c_str(), image.message);
    SDL_FreeSurface(rgba);
    return ok;
}

}  // namespace plat
