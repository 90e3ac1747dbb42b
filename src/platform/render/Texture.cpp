/*
 * Keeps a texture's pixels as RGBA bytes and mirrors them in an SDL texture made when a renderer
 * first asks for it. setPixel changes the bytes and widens a dirty rectangle; apply sends that
 * rectangle, while gpuTexture sends the whole image on making the mirror. A texture that is not
 * readable gives up its bytes after that full upload, so the pixel methods test readable_ before
 * touching them. A list of live textures lets releaseGpu find the mirrors belonging to one
 * renderer.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>


#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/ImageFile.h"

namespace plat {
namespace {

// NaN would pass through clamp unchanged, so non-finite values become 0 first; 0.5 gives 127.5,
// which rounds to 128.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f) * 255)); }

// Every texture that may hold a graphics-side copy, so a renderer that goes away can take its
// copies back before its textures dangle.
std::vector<Texture*>& liveTextures() {
    static std::vector<Texture*> live;
    return live;
}

}  // namespace

// Members are initialised in declaration order, so width_ and height_ must stay declared ahead of
// bytes_, which is sized from them: 0 x 5 becomes 1 x 5 and 20 bytes.
Texture::Texture(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      bytes_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {
    liveTextures().push_back(this);
}

Texture::~Texture() {
    if (gpu_) SDL_DestroyTexture(gpu_);
    auto& live = liveTextures();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

std::shared_ptr<Texture> Texture::load(const std::string& assetPath, bool readable, std::string& error) {
    SDL_Surface* loaded = ImageFile::read(SceneLoader::assetPath(assetPath));
    if (!loaded) {
        error = "cannot read \"" + assetPath + "\": " + SDL_GetError();
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = "cannot convert \"" + assetPath + "\": " + SDL_GetError();
        return nullptr;
    }
    auto tex = std::make_shared<Texture>(rgba->w, rgba->h);
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    // Copied row by row because a surface's pitch may include padding, while bytes_ holds its rows
    // without gaps.
    for (int row = 0; row < rgba->h; ++row)
        std::copy_n(src + static_cast<size_t>(row) * static_cast<size_t>(rgba->pitch), static_cast<size_t>(rgba->w) * 4,
                    tex->bytes_.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(row) * static_cast<size_t>(rgba->w) * 4));
    SDL_FreeSurface(rgba);
    tex->readable_ = readable;
    return tex;
}

std::shared_ptr<Texture> Texture::shared(const std::string& assetPath, bool readable) {
    static std::unordered_map<std::string, std::weak_ptr<Texture>> cache;
    // The suffix keeps the readable and the drawn-only texture of one file apart. The slot is a
    // weak pointer, so the cache itself keeps no texture alive.
    std::weak_ptr<Texture>& slot = cache[assetPath + (readable ? "#readable" : "#drawn")];
    if (auto hit = slot.lock()) return hit;
    std::string error;
    auto tex = load(assetPath, readable, error);
    if (!tex) Log::warnf("texture: {}", error);
    slot = tex;
    return tex;
}

std::shared_ptr<Texture> Texture::copy() const {
    if (!readable_) return nullptr;
    auto tex = std::make_shared<Texture>(width_, height_);
    // The copy needs no dirty rectangle: its first gpuTexture call sends all the bytes.
    tex->bytes_ = bytes_;
    return tex;
}

Color Texture::getPixel(int x, int y) const {
    if (!readable_) return {0, 0, 0, 0};
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const uint8_t* p = &bytes_[offset(x, y)];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::setPixel(int x, int y, Color c) {
    if (!readable_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &bytes_[offset(x, y)];
    p[0] = toByte(c.r);
    p[1] = toByte(c.g);
    p[2] = toByte(c.b);
    p[3] = toByte(c.a);
    // y counts from the bottom but the dirty rows from the top: in a texture 4 high, y 0 is row 3.
    const int row = height_ - 1 - y;
    if (!dirty_.any()) {
        dirty_ = {x, row, x + 1, row + 1};
    } else {
        // The far edges lie one past the last pixel: writes at x 2 and x 5 give x0 2 and x1 6, a
        // width of 4.
        dirty_.x0 = std::min(dirty_.x0, x);
        dirty_.y0 = std::min(dirty_.y0, row);
        dirty_.x1 = std::max(dirty_.x1, x + 1);
        dirty_.y1 = std::max(dirty_.y1, row + 1);
    }
}

std::vector<Color> Texture::getPixels() const {
    std::vector<Color> out;
    out.reserve(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.push_back(getPixel(x, y));
    return out;
}

bool Texture::setPixels(const std::vector<Color>& pixels) {
    if (!readable_ || pixels.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_)) return false;
    size_t i = 0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) setPixel(x, y, pixels[i++]);
    return true;
}

void Texture::apply() {
    if (!dirty_.any()) return;
    if (gpu_) upload({dirty_.x0, dirty_.y0, dirty_.x1 - dirty_.x0, dirty_.y1 - dirty_.y0});
    // Cleared even when nothing was sent, since a mirror made later starts from the full image.
    dirty_ = {};
}

void Texture::upload(const SDL_Rect& r) {
    const uint8_t* first = &bytes_[(static_cast<size_t>(r.y) * static_cast<size_t>(width_) + static_cast<size_t>(r.x)) * 4];
    // The pitch is that of a whole texture row, so SDL steps from one row of the rectangle to the
    // next inside bytes_.
    SDL_UpdateTexture(gpu_, &r, first, width_ * 4);
    uploaded_ += static_cast<uint64_t>(r.w) * static_cast<uint64_t>(r.h);
}

SDL_Texture* Texture::gpuTexture(SDL_Renderer* renderer) {
    if (gpu_ && gpuOwner_ == renderer) return gpu_;
    // A texture has one mirror at a time; asking with another renderer replaces it.
    if (gpu_) SDL_DestroyTexture(gpu_);
    gpu_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, height_);
    gpuOwner_ = gpu_ ? renderer : nullptr;
    if (!gpu_) return nullptr;
    SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(gpu_, SDL_ScaleModeLinear);
    upload({0, 0, width_, height_});
    dirty_ = {};
    // Swapping with an empty vector releases the memory, which clear() would keep reserved.
    if (!readable_) std::vector<uint8_t>().swap(bytes_);  // drawn from now on, never read
    return gpu_;
}

void Texture::releaseGpu(SDL_Renderer* renderer, bool destroy) {
    for (Texture* t : liveTextures())
        if (t->gpu_ && t->gpuOwner_ == renderer) {
            if (destroy) SDL_DestroyTexture(t->gpu_);
            // Needed even when nothing is destroyed here, or the destructor would later destroy a
            // texture that went with its renderer.
            t->gpu_ = nullptr;
            t->gpuOwner_ = nullptr;
        }
}

}  // namespace plat
