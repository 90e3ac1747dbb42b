#!/usr/bin/env bash
# Builds the game and its tests and runs every test, by default once, in the sanitizer build:
#   asan   (build/asan)   debug build with address and undefined-behaviour sanitizers, warnings on
#   debug  (build/debug)  the same without sanitizers (faster to run; `scripts/test.sh debug asan`)
# Installs what is missing first, then checks that every scene and template is what its generator
# writes (scripts/check-scenes.sh). Exits non-zero when that check, a build or any test fails.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/install-deps.sh
bash scripts/check-scenes.sh

# Tests that open a real window need an X server; without a display, each ctest run gets its own Xvfb.
run_ctest() {
  local preset=$1
  local ctest_cmd=(ctest --preset "$preset" --output-on-failure -j2 --timeout 600)
  if [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a "${ctest_cmd[@]}"
  else
    "${ctest_cmd[@]}"
  fi
}

presets=("$@")
[ ${#presets[@]} -ne 0 ] || presets=(asan)

failed=()
for preset in "${presets[@]}"; do
  started=$SECONDS
  echo "== $preset: build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  echo "== $preset: tests"
  # A failing build stops the script (set -e); failing tests are collected so both builds report.
  run_ctest "$preset" || failed+=("$preset")
  echo "== $preset: done in $((SECONDS - started)) s"
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "FAILED: tests of ${failed[*]}" >&2
  exit 1
fi
echo "All tests passed (${presets[*]})."
