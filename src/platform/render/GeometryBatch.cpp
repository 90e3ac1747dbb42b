/*
 * Queues triangles in shared vertex and index lists and sends them to SDL as one call when the
 * texture changes or flush() is called. addQuad and addFill both end in add, which draws at once
 * when merging is off. The draw statistics run on through begin and are cleared by resetStats
 * alone.
 */
#include "platform/render/GeometryBatch.h"

namespace plat {

namespace {

// Colours travel with the vertices; the texture's own modulation, which a sprite drawn as a copy
// sets, must not tint them again.
void unmodulated(SDL_Texture* texture) {
    if (!texture) return;
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

}  // namespace

// Drops whatever is still queued without drawing it, so flush the previous batch first.
void GeometryBatch::begin(SDL_Renderer* renderer, bool merge) {
    vertices_.clear();
    indices_.clear();
    sdl_ = renderer;
    merge_ = merge;
    texture_ = nullptr;
}

void GeometryBatch::count(SDL_Texture* texture) {
    // The first call after a reset counts as a switch even when untextured, since `last_` is null
    // then too.
    if (stats_.drawCalls == 0 || texture != last_) ++stats_.textureSwitches;
    ++stats_.drawCalls;
    last_ = texture;
}

void GeometryBatch::add(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                        int indexCount) {
    if (vertexCount <= 0 || (indices && indexCount <= 0)) return;
    if (!merge_) {
        count(texture);
        unmodulated(texture);
        SDL_RenderGeometry(sdl_, texture, vertices, vertexCount, indices, indices ? indexCount : 0);
        return;
    }
    if (texture != texture_) flush();
    texture_ = texture;
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    if (indices) {
        // Indices are relative to the caller's own vertices, so they shift by what is already
        // queued: with 4 vertices waiting, index 2 becomes 6.
        for (int i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
    } else {
        // A list of vertices in threes: a trailing one or two make no triangle.
        const int used = vertexCount - vertexCount % 3;
        for (int i = 0; i < used; ++i) indices_.push_back(base + i);
    }
}

void GeometryBatch::setWhite(SDL_Texture* texture, SDL_FPoint uv) {
    for (White& w : whites_)
        if (w.texture == texture) {
            w.uv = uv;
            return;
        }
    whites_.push_back({texture, uv});
}

void GeometryBatch::addFill(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
    const White* white = nullptr;
    // `texture_` outlives a flush, so a fill can also open the next batch on the same page.
    if (merge_ && texture_)
        for (const White& w : whites_)
            if (w.texture == texture_) white = &w;
    if (!white) {
        add(nullptr, vertices, vertexCount, indices, indexCount);
        return;
    }
    if (vertexCount <= 0 || (indices && indexCount <= 0)) return;
    const size_t first = vertices_.size();
    // Passing `texture_` itself keeps add from flushing, so `first` still marks where the fill's
    // vertices begin and only their coordinates are moved to the white spot.
    add(texture_, vertices, vertexCount, indices, indexCount);
    for (size_t i = first; i < vertices_.size(); ++i) vertices_[i].tex_coord = white->uv;
}

void GeometryBatch::addQuad(SDL_Texture* texture, const SDL_FPoint (&corners)[4], const SDL_FPoint (&uv)[4],
                            SDL_Color color) {
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    const SDL_Vertex quad[4] = {{corners[0], color, uv[0]}, {corners[1], color, uv[1]}, {corners[2], color, uv[2]},
                                {corners[3], color, uv[3]}};
    add(texture, quad, 4, kQuad, 6);
}

void GeometryBatch::flush() {
    if (indices_.empty()) {
        vertices_.clear();
        return;
    }
    count(texture_);
    unmodulated(texture_);
    SDL_RenderGeometry(sdl_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

}  // namespace plat
