#pragma once
// The private texture copy that the damage and paint scripts write into: the renderer's sprite is
// swapped for one made from a copy of its texture, so the shared picture and every other object
// showing it stay untouched.
#include <memory>

namespace plat {
class SpriteRenderer;
class Texture;
}  // namespace plat

// Copies the texture of the sprite `renderer` shows, shows a new sprite made from the copy (same
// rectangle and pixels per unit, pivot at the centre) and returns the copy; null, with a log line,
// when the sprite is missing or its texture is not readable.
std::shared_ptr<plat::Texture> swapInSpriteCopy(plat::SpriteRenderer& renderer);
