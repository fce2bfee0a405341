/*
 * Turns the command line into options, and the options into a running game. Parsing fills the
 * fields of an Options; the constructor then opens the data folder, starts services of its own if
 * no address was given, publishes the address in use, and only then launches. The destructor stops
 * the frame loop while the folder and those services still exist.
 */
#include "app/application.h"

#include <CLI/CLI.hpp>

#include "engine/core/command_line.h"
#include "engine/core/program.h"
#include "engine/host/data_folder.h"
#include "engine/net/services_address.h"
#include "engine/render/atlas.h"
#include "engine/scene/frame_loop.h"
#include "game/debug/developer_tools.h"
#include "game/startup/launch.h"
#include "services/server.h"

namespace App {
namespace {

using namespace Engine;

std::string CheckHttpUrl(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://")
               ? ""
               : url + " is not an http:// or https:// address";
}

}  // namespace

// CLI11 keeps references to these fields, so the object must stay in place until parsing is over.
void Options::AddTo(CLI::App& commandLine) {
    commandLine.add_option("--data-dir", DataDirectory, "Where this device keeps its data")
        ->capture_default_str()
        ->check(CheckNamesAFolder);
    commandLine.add_option("--services", ServicesUrl, "The address of a running tovrenhal-services")
        ->type_name("URL")
        ->check(CheckHttpUrl);
    if constexpr (Brackmoor::Game::HasDeveloperTools) {
        commandLine.add_option("--scene", Scene, "A developer's scene to open in place of the title")
            ->check(CLI::IsMember({Brackmoor::Game::TestMapScene, Brackmoor::Game::StageListScene}));
    }
    AnswerBadArgumentsInTheGameForm(commandLine);
}

Application::Application(const Options& options) : dataFolder(DataFolder::Open(options.DataDirectory)) {
    Atlas::CheckBaked();
    if (options.ServicesUrl.empty()) {
        // DataFolder::Path() relies on the folder that the initializer list has already opened.
        services = std::make_unique<Services::Server>(
            Services::ServerOptions{DataFolder::Path() / "services", ShareDirectory()});
    }
    ServicesAddress::Set(services ? services->Url() : options.ServicesUrl);
    Brackmoor::Game::Launch();
    if constexpr (Brackmoor::Game::HasDeveloperTools) Brackmoor::Game::StartDeveloperTools(options.Scene);
}

Application::~Application() {
    FrameLoop::Shutdown();
}

}  // namespace App
