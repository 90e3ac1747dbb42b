#!/usr/bin/env bash
# Builds the release preset and runs every benchmark: the arena benchmarks (bench/), then the cold
# start against an empty SDL window (scripts/startup.py, under its own Xvfb). Arguments go to the
# arena benchmark program, for example:
#   scripts/bench.sh --benchmark_filter=ArenaPlay --benchmark_repetitions=3
# The counters to read are described in the README's benchmark section.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build build/release --target bench_arena empty_window ragroom
# The offscreen video driver gives the play benchmark SDL's OpenGL renderer with no window on
# screen (Mesa draws on its own threads), the closest to a phone's graphics chip this machine has.
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy build/release/bench_arena "$@"
python3 scripts/startup.py --build build/release
