#!/usr/bin/env bash
# Plays every scene of the build list with random input for a long time in the release build and
# prints, per scene, the frames played, the most bodies at once and the resident memory early and
# late in the run (the soak test of the suite, made long). Scenes run side by side.
#   scripts/soak.sh            an hour of play per scene
#   scripts/soak.sh 600 4      ten minutes per scene, four scenes at a time
set -euo pipefail

seconds="${1:-3600}"
jobs="${2:-4}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build build/release --target ragroom_tests ragroom
RAGROOM_SOAK_SECONDS="$seconds" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    ctest --test-dir build/release -R '^BuildList/Soak' -j "$jobs" --timeout "$((seconds * 30 + 600))" \
    --output-on-failure -V | grep -E '^[0-9]+: soak:|Passed|Failed|Skipped|tests passed'
