#pragma once
// A texture whose pixels live on the CPU side, where scripts read and write them one by one, and
// that is uploaded to the graphics side by `apply`: only the rectangle written since the last
// apply travels, so a small stamp on a large texture costs what the stamp costs.
//
// Pixel coordinates count x from the left and y from the bottom of the texture.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/core/Math.h"

namespace plat {

class Texture {
public:
    // A texture of transparent black pixels. Sizes below 1 are made 1.
    Texture(int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Reads an image file (PNG or SVG) under the assets folder. A texture loaded with
    // `readable` false keeps no pixel copy: it can be drawn but not read, written or copied.
    // Null (and `error` set) when the file cannot be read.
    static std::shared_ptr<Texture> load(const std::string& assetPath, bool readable, std::string& error);
    // One texture per image file and readability, shared by everything that shows the file while
    // anything holds it; a failure is logged once per attempt and gives null.
    static std::shared_ptr<Texture> shared(const std::string& assetPath, bool readable);
    // A private copy with its own pixels and its own graphics-side texture; null when this one is
    // not readable.
    std::shared_ptr<Texture> copy() const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool isReadable() const { return readable_; }

    // Coordinates outside the texture read the nearest edge pixel; a texture that is not readable
    // reads transparent black.
    Color getPixel(int x, int y) const;
    // Coordinates outside the texture are ignored, as is a texture that is not readable.
    void setPixel(int x, int y, Color c);
    // Every pixel, row by row from the bottom row.
    std::vector<Color> getPixels() const;
    // Writes every pixel from a list as getPixels gives it; a list of another length is refused.
    bool setPixels(const std::vector<Color>& pixels);

    // Sends the pixels written since the last apply to the graphics side (only their bounding
    // rectangle). Before the texture is first drawn there is no graphics side yet and nothing is sent.
    void apply();

    // Pixels sent to the graphics side so far, the first full upload included.
    uint64_t uploadedPixels() const { return uploaded_; }

    // Renderer side: the graphics texture for `renderer`, made (and filled) on first use.
    SDL_Texture* gpuTexture(SDL_Renderer* renderer);
    // Destroys the graphics textures made for `renderer` (it is about to go), or only forgets them
    // when `destroy` is false (it is gone already and took its textures with it).
    static void releaseGpu(SDL_Renderer* renderer, bool destroy);

private:
    struct Dirty {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // top-down rows, half open
        bool any() const { return x1 > x0 && y1 > y0; }
    };
    size_t offset(int x, int y) const {
        return (static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    }
    void upload(const SDL_Rect& r);

    int width_, height_;
    bool readable_ = true;
    std::vector<uint8_t> bytes_;  // RGBA, top row first, as SDL's RGBA32 surfaces hold them
    Dirty dirty_;
    SDL_Texture* gpu_ = nullptr;
    SDL_Renderer* gpuOwner_ = nullptr;
    uint64_t uploaded_ = 0;
};

}  // namespace plat
