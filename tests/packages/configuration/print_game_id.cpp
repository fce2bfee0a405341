// Prints the configured game id, or why there is none. See user_settings.sh.
#include <fmt/format.h>

#include "packages/configuration/korvin_config.h"

int main() {
    try {
        fmt::print("game {}\n", Korvin::KorvinConfig::Game::Id());
    } catch (const std::exception& error) {
        fmt::print("error {}\n", error.what());
    }
}
