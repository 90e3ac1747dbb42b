#pragma once
// Decodes the images of sprites, ahead of their first draw on threads of its own when asked to. A
// sprite is named by its SVG, the source of the art; the art tools write a PNG beside each SVG,
// which decodes many times faster than the SVG rasterises, so the PNG is read when there is one.
// Most sprites are packed into atlas pages as well (see SpriteAtlas): asked ahead for such a
// sprite, the decoder decodes its page.
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>

#include "platform/render/SpriteAtlas.h"

namespace plat {

class SpriteDecoder {
public:
    SpriteDecoder() = default;
    ~SpriteDecoder();
    SpriteDecoder(const SpriteDecoder&) = delete;
    SpriteDecoder& operator=(const SpriteDecoder&) = delete;

    // The image of one sprite (an asset path as scenes name it), decoded now; null when neither its
    // PNG nor the file itself can be read (SDL_GetError says why).
    static SDL_Surface* decode(const std::string& assetPath);

    // Starts decoding these sprites (for one on an atlas page, the page) on a few threads;
    // callable from any thread.
    void start(const std::vector<std::string>& assetPaths);
    // The image start() was asked for: waits while a thread decodes it, decodes it here if no
    // thread has begun it yet. Null for a sprite start() was not asked for. The caller owns it.
    SDL_Surface* take(const std::string& assetPath);
    // The files start() was asked for that nobody has taken yet: atlas pages, or sprites' own files
    // by their asset paths.
    std::vector<std::string> waiting();
    // Waits for the threads and frees every image nobody took; the atlas index is read again next time.
    void clear();

    // The atlas index of the assets folder (Renderer::kAtlasIndex), read on the first ask; empty
    // when there is none or it is broken (logged once).
    const SpriteAtlas& atlas();

    static constexpr const char* kAtlasIndex = "sprites/atlas/index.json";

private:
    enum class Stage { Waiting, Decoding, Done };
    struct Image {
        Stage stage = Stage::Waiting;
        SDL_Surface* surface = nullptr;
    };

    void work();
    const SpriteAtlas& atlasLocked();

    std::mutex mutex_;
    std::condition_variable decoded_;
    std::map<std::string, Image> images_;
    std::deque<std::string> queue_;
    std::vector<std::thread> threads_;  // finished ones too, until clear() joins them
    size_t working_ = 0;                // threads still taking paths from the queue
    SpriteAtlas atlas_;
    bool atlasRead_ = false;
};

}  // namespace plat
