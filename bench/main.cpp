// tovrenhal-bench: the benchmarks. The game that some of them share ends before the program does.
#include <benchmark/benchmark.h>

#include "bench/launched_game.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    Bench::EndLaunchedGame();
    benchmark::Shutdown();
    return 0;
}
