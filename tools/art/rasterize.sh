#!/usr/bin/env bash
# Writes assets/sprites/**/X.png from every X.svg with the game's own SVG loader, so the game decodes
# PNGs at start instead of rasterising SVGs, then packs those PNGs into the atlas pages the game draws
# from (assets/sprites/atlas/, rules in tools/art/atlases.json). Run after changing any sprite;
# commit SVGs, PNGs and the atlas folder.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$root"
cmake --preset release >/dev/null
cmake --build build/release --target rasterize_sprites pack_atlases >/dev/null
find assets/sprites -name '*.svg' -print0 | sort -z | xargs -0 build/release/rasterize_sprites
echo "rasterised $(find assets/sprites -name '*.svg' | wc -l) sprites"
build/release/pack_atlases tools/art/atlases.json assets
