#!/usr/bin/env bash
# Fuzzes the scene loader: builds the fuzz preset (clang++, libFuzzer, AddressSanitizer and UBSan)
# and runs the fuzzer for the given number of seconds (default 60). The real scenes are loaded
# once as they are; the fuzzer then starts from them cut into small pieces (tools/fuzz/split_scenes.py)
# and from the seeds in tools/fuzz/seeds/.
# New inputs collect in build/fuzz/corpus; a crash leaves its input in build/fuzz/crashes/ and
# stops the run with a non-zero exit. Replay one input:  build/fuzz/tools/fuzz/scene_loader_fuzz FILE
#   usage: scripts/fuzz.sh [SECONDS [LIBFUZZER OPTIONS...]]   e.g. scripts/fuzz.sh 300 -max_len=4096
#   (FUZZ_BUILD_DIR overrides build/fuzz)
set -euo pipefail

seconds="${1:-60}"
shift $(( $# > 0 ? 1 : 0 ))
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build/fuzz}"
cd "$root"

cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" --target scene_loader_fuzz

corpus="$build/corpus"
crashes="$build/crashes"
mkdir -p "$corpus" "$crashes"
python3 tools/fuzz/split_scenes.py assets "$corpus"
cp tools/fuzz/seeds/*.json "$corpus"/

# Scripts that are activated may open audio or touch SDL; keep both off any real device.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
fuzzer="$build/tools/fuzz/scene_loader_fuzz"
"$fuzzer" assets/scenes/*.json
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
  -dict=tools/fuzz/scene.dict -artifact_prefix="$crashes/" -print_final_stats=1 "$@" "$corpus"
