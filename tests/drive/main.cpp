// tovrenhal-drive: plays the real game, headless, from a scenario file.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/application.h"
#include "engine/core/date_time.h"
#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "tests/drive/commands.h"

namespace {

// Points the options at a fresh folder, which goes when the subscription ends.
Engine::Subscription UseTemporaryFolder(App::Options& options) {
    std::string folder = std::filesystem::temp_directory_path() / "tovrenhal-drive-XXXXXX";
    if (!mkdtemp(folder.data())) throw Engine::IOException("cannot make the folder " + folder);
    options.DataDirectory = folder;
    return Engine::Subscription([folder] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
}

void Play(Drive::Driver& driver, const std::string& file, App::Options options) {
    std::ifstream opened(file);
    if (file != "-" && (!opened || std::filesystem::is_directory(file)))
        throw Engine::IOException("cannot read " + file);
    const Engine::Subscription folder =
        options.DataDirectory.empty() ? UseTemporaryFolder(options) : Engine::Subscription();
    {
        const App::Application application(options);
        driver.OwnServices = application.OwnServices();
        driver.Play(file == "-" ? std::cin : opened, file);
    }
    driver.FailOnLoggedError();
}

}  // namespace

int main(int argc, char** argv) try {
    Drive::Driver driver;
    Drive::AddAllCommands(driver);

    App::Options options;
    std::string file;
    std::uint64_t seed = 1;
    CLI::App commandLine("Plays Tovrenhal from a scenario, on a fresh device unless --data-dir names one.",
                         "tovrenhal-drive");
    commandLine.add_option("FILE", file, "The scenario, or - for the standard input")->required();
    options.AddTo(commandLine);
    commandLine.add_option("--seed", seed, "Fixes every random generator")->capture_default_str();
    commandLine.footer(driver.Usage());
    CLI11_PARSE(commandLine, argc, argv);

    Engine::Random::SeedAll(seed);
    Engine::DateTime::SetVirtualUtcNow(Engine::DateTime::UtcNow());
    Play(driver, file, options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "tovrenhal-drive: {}\n", error.what());
    return EXIT_FAILURE;
}
