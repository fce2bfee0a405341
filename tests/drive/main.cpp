// tovrenhal-drive: plays the real game, headless, from a scenario file.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/application.h"
#include "engine/core/date_time.h"
#include "engine/core/errors.h"
#include "engine/core/program.h"
#include "engine/core/random.h"
#include "engine/host/data_folder.h"
#include "tests/drive/commands.h"
#include "tests/drive/drive_process.h"
#include "tests/drive/save_journal.h"
#include "tests/support/disk/faulty_disk.h"

namespace {

// The rest of the scenario is played by a new process, so that only what was stored carries over.
int PlayOnInNewProcess(const std::string& file, const App::Options& options, std::uint64_t seed,
                       int firstLine, const std::filesystem::path& journal) {
    // The new process opens the scenario again by its name, which the standard input does not
    // allow.
    if (file == "-") throw Engine::IOException("a restart needs a scenario file");
    // Repeats this run's command line with the folder, the seed and the line to go on from.
    // DataDirectory is already filled in here, even when the folder was made for this run.
    std::vector<std::string> words{file,
                                   "--data-dir",
                                   options.DataDirectory,
                                   "--seed",
                                   std::to_string(seed),
                                   "--from-line",
                                   std::to_string(firstLine)};
    if (!options.ServicesUrl.empty()) words.insert(words.end(), {"--services", options.ServicesUrl});
    if (!journal.empty()) words.insert(words.end(), {"--journal", journal.string()});
    // This process waits and passes on the other's result as its own. A further restart there
    // nests in the same way, so the first process ends last.
    return Drive::WaitForDriveProcess(Drive::StartDriveProcess(std::move(words)));
}

int Play(Drive::Driver& driver, const std::string& file, App::Options options, std::uint64_t seed,
         int firstLine, const std::filesystem::path& journal) {
    std::ifstream opened(file);
    // The directory test is separate because some platforms open a directory as a stream without
    // an error.
    if (file != "-" && (!opened || std::filesystem::is_directory(file)))
        throw Engine::IOException("cannot read " + file);
    // Only a run without a data folder of its own makes one, since a killed run leaves it behind.
    std::optional<Engine::DataFolder::Temporary> freshDevice;
    // The temporary folder belongs to freshDevice, which lives until this function returns. That
    // includes the wait for a restarted process, so the folder is still there for it.
    if (options.DataDirectory.empty()) options.DataDirectory = freshDevice.emplace().Path;
    // It fails nothing until a scenario says so.
    const Testing::FaultyDisk disk;
    std::optional<int> restartLine;
    {
        Drive::SaveJournal* journalled = nullptr;
        if (!journal.empty()) {
            auto database = std::make_unique<Drive::SaveJournal>(journal);
            journalled = database.get();
            // The journal is installed before the application is built, so that the game finds it
            // from its first read on. Ownership moves away here; the plain pointer kept above is
            // for setting Services later.
            Sdk::DocumentDatabase::Install(std::move(database));
        }
        const App::Application application(options);
        driver.OwnServices = application.OwnServices();
        if (journalled) journalled->Services = driver.OwnServices;
        restartLine = driver.Play(file == "-" ? std::cin : opened, file, firstLine);
        // Cleared while the application still exists, since the journal outlives this block and
        // the services do not.
        if (journalled) journalled->Services = nullptr;
    }
    // Stands after the block, so that errors logged while the application shuts down fail the run
    // too. Only then may a new process take over the data folder.
    driver.FailOnLoggedError();
    return restartLine ? PlayOnInNewProcess(file, options, seed, *restartLine, journal) : EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) try {
    Drive::Driver driver;
    // The commands must be registered before the footer is set, because the help text lists them
    // from the driver.
    Drive::AddAllCommands(driver);

    App::Options options;
    std::string file;
    std::uint64_t seed = 1;
    int firstLine = 1;
    std::filesystem::path journal;
    CLI::App commandLine("Plays Tovrenhal from a scenario, on a fresh device unless --data-dir names one.",
                         "tovrenhal-drive");
    commandLine.add_option("FILE", file, "The scenario, or - for the standard input")->required();
    options.AddTo(commandLine);
    commandLine.add_option("--seed", seed, "Fixes every random generator")->capture_default_str();
    commandLine.add_option("--from-line", firstLine,
                           "Skips the lines before this one, but for their allow-error");
    commandLine.add_option("--journal", journal,
                           "Records the saves in this file, across runs, and checks each read against it");
    commandLine.footer(driver.Usage());
    commandLine.set_version_flag("--version", Engine::ProgramVersion());
    // Returns from main on a wrong argument, and also after --help or --version, so no game is
    // started then.
    CLI11_PARSE(commandLine, argc, argv);

    driver.Seed = seed;
    // Seeding comes before Play builds the application, so that random choices made during startup
    // follow the seed too.
    Engine::Random::SeedAll(seed);
    // The virtual clock starts at the real present time, so the seed alone does not fix the date a
    // run sees.
    Engine::DateTime::SetVirtualUtcNow(Engine::DateTime::UtcNow());
    return Play(driver, file, options, seed, firstLine, journal);
} catch (const std::exception& error) {
    fmt::print(stderr, "tovrenhal-drive: {}\n", error.what());
    return EXIT_FAILURE;
}
