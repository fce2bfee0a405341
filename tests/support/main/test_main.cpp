// The entry point of every test program. Each test starts as it would in a process of its own: in a data
// folder of its own, with no task, node or service left over from the test before. What the application
// keeps for its whole run ends when its frame loop is shut down, so that is what ends every test.
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/time.h"
#include "engine/net/reachability.h"
#include "engine/scene/frame_loop.h"

namespace {

namespace fs = std::filesystem;

using Environment = std::map<std::string, std::string>;

Environment ReadEnvironment() {
    Environment variables;
    for (char** each = environ; *each; ++each) {
        const std::string_view variable = *each;
        const std::size_t equals = variable.find('=');
        variables.emplace(variable.substr(0, equals), variable.substr(equals + 1));
    }
    return variables;
}

void RestoreEnvironment(const Environment& before) {
    for (const auto& [name, value] : ReadEnvironment()) {
        if (!before.contains(name)) unsetenv(name.c_str());
    }
    for (const auto& [name, value] : before) setenv(name.c_str(), value.c_str(), 1);
}

class CleanStart final : public testing::EmptyTestEventListener {
public:
    explicit CleanStart(fs::path home) : home(std::move(home)) {}

    void OnTestStart(const testing::TestInfo&) override {
        folder = home / std::to_string(++started);
        fs::create_directory(folder);
        fs::permissions(folder, fs::perms::owner_all);
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
        environment = ReadEnvironment();
        workingFolder = fs::current_path();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        Engine::FrameLoop::Shutdown();
        // What the device is, below the application: its clocks and its network.
        Engine::DateTime::SetVirtualUtcNow(Engine::DateTime::MinValue());
        Engine::Time::SetScale(1);
        Engine::Reachability::SetReachable(true);
        RestoreEnvironment(environment);
        fs::current_path(workingFolder);
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

private:
    const fs::path home;
    fs::path folder, workingFolder;
    Environment environment;
    int started = 0;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);

    std::string home = fs::temp_directory_path() / "tovrenhal-test-XXXXXX";
    if (!mkdtemp(home.data())) {
        std::perror("cannot make the test's data folder");
        return EXIT_FAILURE;
    }
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::UnitTest::GetInstance()->listeners().Append(new CleanStart(home));

    const int result = RUN_ALL_TESTS();
    Engine::FrameLoop::Shutdown();

    std::error_code ignored;
    fs::remove_all(home, ignored);
    return result;
}
