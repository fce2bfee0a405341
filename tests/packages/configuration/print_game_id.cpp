// Prints the configured game id, or why there is none. See user_settings.sh.
#include <fmt/format.h>

#include <string_view>

#include "engine/core/program.h"
#include "packages/configuration/korvin_config.h"

int main(int argc, char** argv) {
    const std::string_view argument = argc > 1 ? argv[1] : "";
    if (argument == "--version") {
        fmt::print("{}\n", Engine::ProgramVersion());
        return 0;
    }
    // Any other argument prints the usage. Asking for help succeeds with 0, while an unknown
    // argument exits with 2.
    if (!argument.empty()) {
        fmt::print(
            "Prints the game id that the configuration's settings give, or why there is none.\n"
            "Usage: print-game-id\n");
        return argument == "--help" || argument == "-h" ? 0 : 2;
    }
    try {
        fmt::print("game {}\n", Korvin::KorvinConfig::Game::Id());
    } catch (const std::exception& error) {
        // The reason goes to standard output and the exit code stays 0, so a caller must look at
        // the first word, game or error.
        fmt::print("error {}\n", error.what());
    }
}
