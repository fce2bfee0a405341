// tovrenhal-services: the stand-in services alone, so that two devices can share them.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>

#include "engine/core/command_line.h"
#include "engine/core/program.h"
#include "services/server.h"

namespace {

// The starting value for --port. It sits in the options before parsing, so the help text shows it.
constexpr int DefaultPort = 11180;

// Empty when the environment names no home.
std::filesystem::path DefaultDataDirectory() {
    // An empty XDG_DATA_HOME counts as unset and falls through to HOME.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
        return std::filesystem::path(dataHome) / "tovrenhal/services";
    }
    const char* home = std::getenv("HOME");
    return home && *home ? std::filesystem::path(home) / ".local/share/tovrenhal/services" : "";
}

// Runs the server for as long as this function waits. Returning destroys it, so a signal leads to
// an ordinary shutdown through the destructor.
void ServeUntilSignalled(const Services::ServerOptions& options) {
    // Blocked before the server's threads exist, so that they inherit the mask.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const Services::Server server(options);
    fmt::print("Listening on {}\n", server.Url());
    // Standard output is fully buffered when it is a pipe or a file, so without the flush a parent
    // process waiting for this line would not see it.
    std::fflush(stdout);
    int received = 0;
    // Takes the pending signal itself, so its default action, which would end the process before
    // any destructor ran, never happens.
    sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    Engine::RaiseOpenFileLimit();
    Services::ServerOptions options{DefaultDataDirectory(), Engine::ShareDirectory(), DefaultPort};
    CLI::App app("Tovrenhal's local services. Point the game at them with --services URL.",
                 "tovrenhal-services");
    Engine::AnswerBadArgumentsInTheGameForm(app);
    app.add_option("--data-dir", options.DataDirectory, "Where accounts and saved games are kept")
        ->capture_default_str()
        ->required(options.DataDirectory.empty())
        ->check(Engine::CheckNamesAFolder);
    app.add_option("--port", options.Port, "Loopback port for HTTP and NTP; 0 takes any free one")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    app.set_version_flag("--version", Engine::ProgramVersion());
    // Returns from main on bad arguments, and also after --help or --version, so no server starts
    // then.
    CLI11_PARSE(app, argc, argv);

    try {
        ServeUntilSignalled(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tovrenhal-services: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
