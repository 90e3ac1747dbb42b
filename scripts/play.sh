#!/usr/bin/env bash
# Builds the game (release) and starts it. Arguments go to the game, for example:
#   scripts/play.sh --scene 1
#   scripts/play.sh --headless --frames 60 --scene 1 --screenshot /tmp/arena.png
# Installs what is missing first, so it also works on a fresh Debian 12 machine.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

bash "$root/scripts/install-deps.sh"
# Built from the repository root (presets live there), but the game starts in the caller's folder so
# that relative paths in the arguments (--save, --replay, --screenshot) mean what the caller meant.
(
  cd "$root"
  cmake --preset release >/dev/null
  cmake --build build/release --target ragroom
)
exec "$root/build/release/ragroom" "$@"
