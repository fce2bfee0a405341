// One run of the game on one device, whichever host it runs on. A program's `main` owns it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/subscription.h"

namespace CLI {
class App;
}
namespace Services {
class Server;
}

namespace App {

struct Options {
    std::filesystem::path DataDirectory;
    // Empty: the services run inside this process.
    std::string ServicesUrl;
    // Empty: the title. Only a developer's build has the option.
    std::string Scene;

    void AddTo(CLI::App& commandLine);
};

class Application {
public:
    // Locks the data folder, starts the services if they are ours, and asks for the first scene.
    explicit Application(const Options& options);
    // Ends every task and node.
    ~Application();

    // Null when the services run elsewhere.
    Services::Server* OwnServices() const { return services.get(); }

private:
    Engine::Subscription dataFolder;
    std::unique_ptr<Services::Server> services;
};

}  // namespace App
