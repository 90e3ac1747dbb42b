#pragma once
// Where the art tools packed each sprite: its atlas page and its rectangle on it
// (assets/sprites/atlas/index.json, written by tools/art/rasterize.sh). Scenes keep naming a sprite
// by its SVG; the renderer draws it from its page when the index has it.
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

namespace plat {

class SpriteAtlas {
public:
    struct Placement {
        int page = 0;
        SDL_Rect rect{};  // on the page, top-left origin
    };

    // An index that cannot be read or parsed leaves the atlas empty (every sprite then comes from
    // its own file) and says why in `error`; a missing file is an empty atlas without an error.
    bool load(const std::string& file, std::string& error);
    bool parse(const std::string& text, std::string& error);

    // Null when the sprite is in no atlas.
    const Placement* find(const std::string& sprite) const;
    // Page files, under the assets folder, by page number.
    const std::vector<std::string>& pages() const { return pages_; }
    // A white square on the page, or null when the index names none.
    const SDL_Rect* white(int page) const;
    size_t size() const { return sprites_.size(); }

private:
    std::vector<std::string> pages_;
    std::vector<SDL_Rect> whites_;  // empty, or one per page
    std::unordered_map<std::string, Placement> sprites_;
};

}  // namespace plat
