#pragma once
// Triangles on their way to SDL: consecutive ones with the same texture (or none) go out in one
// draw call, in the order they came, so merging never changes what covers what. Every other draw
// is preceded by flush(). On SDL's software renderer nothing is merged (it has no draw calls to
// save) and every add is drawn at once, exactly as given.
#include <vector>

#include <SDL.h>

namespace plat {

// What a frame asked of the graphics chip: draw calls, and how many of them used another texture
// than the call before (an untextured fill counts as a texture of its own). A phone pays for both,
// whatever the software renderer here takes.
struct DrawStats {
    int drawCalls = 0;
    int textureSwitches = 0;
};

class GeometryBatch {
public:
    void begin(SDL_Renderer* renderer, bool merge);
    bool merges() const { return merge_; }

    // Triangles of `vertices` by `indices` (null: the vertices in threes).
    void add(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);
    // Untextured triangles. Merging, they join a batch whose texture has a white spot (an atlas
    // page's, see setWhite), drawn with that spot: the vertex colour times white is the colour.
    void addFill(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);
    // Where `texture` is white (texture coordinates of the middle of a white square).
    void setWhite(SDL_Texture* texture, SDL_FPoint uv);
    void clearWhites() { whites_.clear(); }
    // A quad: corners and texture coordinates in turn round it, one colour.
    void addQuad(SDL_Texture* texture, const SDL_FPoint (&corners)[4], const SDL_FPoint (&uv)[4], SDL_Color color);
    // Draws what is queued.
    void flush();
    // Counts a draw call made outside the batch; call flush() first.
    void count(SDL_Texture* texture);

    void resetStats() {
        stats_ = {};
        last_ = nullptr;
    }
    const DrawStats& stats() const { return stats_; }

private:
    SDL_Renderer* sdl_ = nullptr;
    bool merge_ = false;
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    DrawStats stats_;
    SDL_Texture* last_ = nullptr;
    struct White {
        SDL_Texture* texture;
        SDL_FPoint uv;
    };
    std::vector<White> whites_;  // a few atlas pages
};

}  // namespace plat
