// bench_arena: the arena's frame, allocation, payout and store-commit benchmarks.
#include <benchmark/benchmark.h>

#include "platform/core/Log.h"

int main(int argc, char** argv) {
    // The game's info lines would drown the table; warnings and errors still show.
    plat::Log::configure("", true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
