#include "platform/render/SpriteDecoder.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/ImageFile.h"

namespace plat {

namespace {

// A few threads are enough to decode a scene's sprites while the window opens; more would only
// compete with the graphics driver's own start-up threads.
constexpr unsigned kMostThreads = 4;

}  // namespace

SpriteDecoder::~SpriteDecoder() { clear(); }

SDL_Surface* SpriteDecoder::decode(const std::string& assetPath) {
    if (assetPath.ends_with(".svg")) {
        const std::string png = assetPath.substr(0, assetPath.size() - 4) + ".png";
        if (SDL_Surface* s = ImageFile::read(SceneLoader::assetPath(png))) return s;
    }
    return ImageFile::read(SceneLoader::assetPath(assetPath));
}

const SpriteAtlas& SpriteDecoder::atlas() {
    std::lock_guard lock(mutex_);
    return atlasLocked();
}

const SpriteAtlas& SpriteDecoder::atlasLocked() {
    if (!atlasRead_) {
        atlasRead_ = true;
        std::string error;
        if (!atlas_.load(SceneLoader::assetPath(kAtlasIndex), error))
            Log::warnf("sprites: drawn from their own files, the atlas index is broken: {}", error);
    }
    return atlas_;
}

void SpriteDecoder::start(const std::vector<std::string>& assetPaths) {
    std::lock_guard lock(mutex_);
    const SpriteAtlas& atlas = atlasLocked();
    for (const std::string& path : assetPaths) {
        const SpriteAtlas::Placement* placed = atlas.find(path);
        const std::string& file = placed ? atlas.pages()[static_cast<size_t>(placed->page)] : path;
        if (images_.try_emplace(file).second) queue_.push_back(file);
    }
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t wanted = std::min<size_t>({queue_.size(), kMostThreads, cores});
    for (; working_ < wanted; ++working_) threads_.emplace_back([this] { work(); });
}

void SpriteDecoder::work() {
    std::unique_lock lock(mutex_);
    while (!queue_.empty()) {
        const std::string path = std::move(queue_.front());
        queue_.pop_front();
        const auto it = images_.find(path);
        if (it == images_.end() || it->second.stage != Stage::Waiting) continue;
        it->second.stage = Stage::Decoding;
        lock.unlock();
        SDL_Surface* surface = decode(path);
        lock.lock();
        it->second = {Stage::Done, surface};  // map nodes stay put while other paths come and go
        decoded_.notify_all();
    }
    --working_;
    lock.unlock();
    SDL_TLSCleanup();  // SDL's error text of this thread: SDL frees it only for threads it made
}

SDL_Surface* SpriteDecoder::take(const std::string& assetPath) {
    std::unique_lock lock(mutex_);
    const auto it = images_.find(assetPath);
    if (it == images_.end()) return nullptr;
    if (it->second.stage == Stage::Waiting) {
        images_.erase(it);  // its queue entry is skipped
        lock.unlock();
        return decode(assetPath);
    }
    decoded_.wait(lock, [&] { return it->second.stage == Stage::Done; });
    SDL_Surface* surface = it->second.surface;
    images_.erase(it);
    return surface;
}

std::vector<std::string> SpriteDecoder::waiting() {
    std::lock_guard lock(mutex_);
    std::vector<std::string> files;
    files.reserve(images_.size());
    for (const auto& [file, image] : images_) files.push_back(file);
    return files;
}

void SpriteDecoder::clear() {
    std::unique_lock lock(mutex_);
    // Until no thread is left: start() may come from another thread while these are joined.
    while (!threads_.empty()) {
        queue_.clear();
        std::vector<std::thread> threads;
        threads.swap(threads_);
        lock.unlock();
        for (std::thread& t : threads) t.join();
        lock.lock();
    }
    queue_.clear();
    for (auto& [path, image] : images_)
        if (image.surface) SDL_FreeSurface(image.surface);
    images_.clear();
    atlasRead_ = false;
}

}  // namespace plat
