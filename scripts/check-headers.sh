#!/usr/bin/env bash
# Fails when a game script pulls in a library's full header: the engine headers that scripts
# include carry no JSON or Box2D types (FieldCodec.h sees only the JSON forward declarations), so a
# script file compiles without them. Lists every script file that does, with the header.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

compiler="${CXX:-c++}"
read -r -a sdl_flags <<<"$(pkg-config --cflags sdl2)"
status=0
for file in $(find src -mindepth 2 -name '*.cpp' -not -path 'src/platform/*' -not -path 'src/app/*' | sort); do
  if heavy="$("$compiler" -std=c++20 -M -Isrc "${sdl_flags[@]}" "$file" | tr ' \\' '\n\n' |
              grep -E 'nlohmann/json\.hpp|box2d/box2d\.h' | sort -u | tr '\n' ' ')" && [ -n "$heavy" ]; then
    echo "check-headers: $file includes $heavy" >&2
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "Game scripts include no JSON or Box2D header."
exit "$status"
