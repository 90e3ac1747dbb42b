#pragma once
// Packs the rasterised sprite PNGs into a few atlas pages, so that what one scene draws comes from
// one or two textures: a frame then switches textures rarely, and sprites of one page can be drawn
// in one batch. The rules (tools/art/atlases.json) say which sprites share a page; the result is the
// page PNGs under assets/sprites/atlas/ and their index (index.json: sprite SVG path -> page and
// rectangle), which the game reads.
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <nlohmann/json.hpp>

namespace art {

class AtlasPacker {
public:
    struct Rules {
        struct Atlas {
            std::string name;
            // "folder/" takes the sprites under it, "*suffix" the sprites whose path ends so.
            std::vector<std::string> rules;
        };
        // Sprites longer on a side than maxSide keep their own PNG, unless they cover no more than
        // maxArea pixels (a rope, a strip of ground) and are no longer than longSide.
        int maxSide = 512;
        int maxArea = 0;
        int longSide = 1024;
        int pad = 2;        // pixels of repeated edge around each sprite
        int maxPage = 2048;
        std::vector<Atlas> atlases;

        static bool load(const std::string& file, Rules& out, std::string& error);
        // The atlas a sprite (its SVG path under the assets folder) belongs to, or -1.
        int atlasOf(const std::string& spritePath) const;
    };

    struct Placement {
        std::string sprite;  // SVG path under the assets folder, as scenes name it
        int page = 0;
        SDL_Rect rect{};  // on the page, top-left origin, without the padding
    };
    struct Page {
        std::string file;  // under the assets folder
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> pixels{nullptr, SDL_FreeSurface};
        SDL_Rect white{};  // a white square, for untextured fills drawn in a batch of this page
    };

    // Reads every sprite PNG under `assetsDir`/sprites that has its SVG beside it and packs the
    // ones the rules take. False (and `error`) when a PNG cannot be read or a sprite cannot fit.
    bool pack(const std::string& assetsDir, const Rules& rules, std::string& error);

    const std::vector<Page>& pages() const { return pages_; }
    const std::vector<Placement>& placements() const { return placements_; }
    // What the game reads: {"pages": [file...], "whites": [[x, y, w, h] per page],
    // "sprites": {svg path: [page, x, y, w, h]}}.
    nlohmann::json index() const;
    // Writes the pages and index.json into `assetsDir`/sprites/atlas.
    bool write(const std::string& assetsDir, std::string& error) const;

    static constexpr const char* kIndexFile = "sprites/atlas/index.json";

private:
    struct Source {
        std::string sprite;
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> pixels{nullptr, SDL_FreeSurface};
    };
    bool packAtlas(const std::string& name, std::vector<Source>& sources, const Rules& rules, std::string& error);

    std::vector<Page> pages_;
    std::vector<Placement> placements_;
};

}  // namespace art
