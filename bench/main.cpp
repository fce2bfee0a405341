// tovrenhal-bench: the benchmarks. Google Benchmark reads the arguments that begin with --benchmark_; the
// game that some of them share ends before the program does.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "bench/launched_game.h"
#include "engine/core/command_line.h"
#include "engine/core/program.h"

int main(int argc, char** argv) {
    // Both lists begin with the program's name, which each parser expects first. With
    // --benchmark_filter=Path --returning-player d, the filter goes to Google Benchmark and the
    // other two arguments to our own parser.
    std::vector<char*> ours{argv[0]}, benchmarks{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with("--benchmark_") || argument.starts_with("--v=")) {
            benchmarks.push_back(argv[i]);
        } else {
            ours.push_back(argv[i]);
        }
    }
    CLI::App commandLine(
        "Measures the speed of Tovrenhal: tables, the engine, battles, the services and the way "
        "to the lobby.",
        "tovrenhal-bench");
    Engine::AnswerBadArgumentsInTheGameForm(commandLine);
    std::string returningPlayer;
    commandLine
        .add_option(
            "--returning-player", returningPlayer,
            "Leaves in DIR the data folder of a player past the lessons, for a window, and measures nothing")
        ->type_name("DIR");
    commandLine.set_version_flag("--version", Engine::ProgramVersion());
    try {
        // CLI11 reports help and version by throwing too. Help is a kind of ParseError, so it has
        // to be caught first; the version reaches the second handler, where exit prints it.
        commandLine.parse(static_cast<int>(ours.size()), ours.data());
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}\nThe options of Google Benchmark, such as --benchmark_filter=REGEX:\n",
                   commandLine.help());
        // Google Benchmark prints its own options, and ends the program.
        benchmarks = {argv[0], const_cast<char*>("--help")};
    } catch (const CLI::ParseError& error) {
        return commandLine.exit(error);
    }
    if (!returningPlayer.empty()) {
        Bench::MakeReturningPlayer(returningPlayer);
        return EXIT_SUCCESS;
    }
    // Initialize removes the arguments it understands and lowers count to match, so 1 means that
    // only the program's name is left.
    int count = static_cast<int>(benchmarks.size());
    benchmark::Initialize(&count, benchmarks.data());
    // Google Benchmark leaves what it does not know.
    if (count > 1) {
        // The leftovers, without the name, are refused in the same form as our own unknown
        // arguments.
        return commandLine.exit(
            CLI::ExtrasError(std::vector<std::string>(benchmarks.begin() + 1, benchmarks.begin() + count)));
    }
    benchmark::RunSpecifiedBenchmarks();
    // Ended here rather than with the static objects after main. It is harmless when the chosen
    // benchmarks never launched the game.
    Bench::EndLaunchedGame();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
