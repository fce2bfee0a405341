// tovrenhal: the game, in a window.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/application.h"
#include "engine/core/errors.h"
#include "engine/core/file_faults.h"
#include "engine/core/program.h"
#include "engine/host/data_folder.h"
#include "engine/host/window_host.h"

namespace {

// The help names the default folder where it can be worked out, but needs neither HOME nor XDG_DATA_HOME.
std::string DefaultDataFolderText() {
    try {
        return Engine::DataFolder::DefaultPath().string();
    } catch (const Engine::IOException&) {
        return "$XDG_DATA_HOME/tovrenhal";
    }
}

}  // namespace

int main(int argc, char** argv) try {
    Engine::RaiseOpenFileLimit();
    App::Options options;
    CLI::App commandLine("Tovrenhal, a tower-defence game in which your heroes are the maze.", "tovrenhal");
    options.AddTo(commandLine);
    commandLine.get_option("--data-dir")->default_str(DefaultDataFolderText());
    commandLine.set_version_flag("--version", Engine::ProgramVersion());
    CLI11_PARSE(commandLine, argc, argv);
    if (options.DataDirectory.empty()) options.DataDirectory = Engine::DataFolder::DefaultPath();

    Engine::WindowHost host("Tovrenhal", Engine::ShareDirectory().parent_path() / "icons/hicolor/64x64/apps" /
                                             TOVRENHAL_ID ".png");
    const App::Application application(options);
    host.RunUntilQuit();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "tovrenhal: {}\n", error.what());
    // A player who started the game from the desktop sees no terminal: a file of the device that stops the
    // start is named where they see it, as the title names one that stops it later.
    if (const auto* fault = dynamic_cast<const Engine::FileFaultException*>(&error)) {
        Engine::ShowMessageBox("File error",
                               fmt::format("The game cannot use this file on the device:\n{}\n\n{}\n\nRepair "
                                           "or remove it and try again.",
                                           fault->File().string(), fault->Message()));
    }
    return EXIT_FAILURE;
}
