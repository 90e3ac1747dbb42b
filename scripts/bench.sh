#!/usr/bin/env bash
# Builds the release preset and runs the arena benchmarks (bench/). Arguments go to the benchmark
# program, for example:
#   scripts/bench.sh --benchmark_filter=ArenaFrame --benchmark_repetitions=5
# The counters to read: vs_bare_box2d (an arena frame over a bare Box2D step of the same world, same
# run) and allocs_per_frame (heap allocations inside one steady-state frame).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build build/release --target bench_arena
exec build/release/bench_arena "$@"
