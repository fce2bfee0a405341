// tovrenhal-bench: the benchmarks. Google Benchmark reads every argument but --help and --version. The game
// that some of them share ends before the program does.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <string_view>

#include "bench/launched_game.h"
#include "engine/core/program.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--version") {
            fmt::print("{}\n", Engine::ProgramVersion());
            return EXIT_SUCCESS;
        }
        if (argument == "--returning-player" && i + 1 < argc) {
            Bench::MakeReturningPlayer(argv[i + 1]);
            return EXIT_SUCCESS;
        }
        if (argument == "--help" || argument == "-h") {
            fmt::print(
                "Measures the speed of Tovrenhal: tables, the engine, battles and the way to the lobby.\n"
                "Usage: tovrenhal-bench [--benchmark_filter=REGEX] [--benchmark_repetitions=N] [...]\n"
                "       tovrenhal-bench --returning-player DIR\n"
                "           leaves in DIR the data folder of a player past the lessons, for a window\n\n"
                "The options, which Google Benchmark reads:\n");
            // Google Benchmark prints its own options, and ends the program.
            argv[i] = const_cast<char*>("--help");
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    Bench::EndLaunchedGame();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
