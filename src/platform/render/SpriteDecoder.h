#pragma once
// Decodes the images of sprites, ahead of their first draw on threads of its own when asked to. A
// sprite is named by its SVG, the source of the art; the art tools write a PNG beside each SVG,
// which decodes many times faster than the SVG rasterises, so the PNG is read when there is one.
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>

namespace plat {

class SpriteDecoder {
public:
    SpriteDecoder() = default;
    ~SpriteDecoder();
    SpriteDecoder(const SpriteDecoder&) = delete;
    SpriteDecoder& operator=(const SpriteDecoder&) = delete;

    // The image of one sprite (an asset path as scenes name it), decoded now; null when neither its
    // PNG nor the file itself can be read (IMG_GetError says why).
    static SDL_Surface* decode(const std::string& assetPath);

    // Starts decoding these sprites on a few threads; callable from any thread.
    void start(const std::vector<std::string>& assetPaths);
    // The image start() was asked for: waits while a thread decodes it, decodes it here if no
    // thread has begun it yet. Null for a sprite start() was not asked for. The caller owns it.
    SDL_Surface* take(const std::string& assetPath);
    // Waits for the threads and frees every image nobody took.
    void clear();

private:
    enum class Stage { Waiting, Decoding, Done };
    struct Image {
        Stage stage = Stage::Waiting;
        SDL_Surface* surface = nullptr;
    };

    void work();

    std::mutex mutex_;
    std::condition_variable decoded_;
    std::map<std::string, Image> images_;
    std::deque<std::string> queue_;
    std::vector<std::thread> threads_;  // finished ones too, until clear() joins them
    size_t working_ = 0;                // threads still taking paths from the queue
};

}  // namespace plat
