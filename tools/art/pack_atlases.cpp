// pack_atlases: packs the sprite PNGs that rasterize_sprites wrote into the atlas pages the game
// draws from (assets/sprites/atlas/), by the rules in tools/art/atlases.json. Run by
// tools/art/rasterize.sh after the PNGs; commit the pages and index.json with them.
//
//   pack_atlases RULES.json ASSETS_DIR
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>

#include "AtlasPacker.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: pack_atlases RULES.json ASSETS_DIR\n");
        return 2;
    }
    if (IMG_Init(IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "cannot start the image library: %s\n", IMG_GetError());
        return 1;
    }
    std::string error;
    art::AtlasPacker::Rules rules;
    art::AtlasPacker packer;
    const bool ok = art::AtlasPacker::Rules::load(argv[1], rules, error) && packer.pack(argv[2], rules, error) &&
                    packer.write(argv[2], error);
    if (ok) std::printf("packed %zu sprites into %zu atlas pages\n", packer.placements().size(), packer.pages().size());
    else std::fprintf(stderr, "%s\n", error.c_str());
    IMG_Quit();
    return ok ? 0 : 1;
}
