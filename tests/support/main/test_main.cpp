// The entry point of every test program. Each test starts as it would in a process of its own: in a data
// folder of its own, with no task, node or service left over from the test before. What the application
// keeps for its whole run ends when its frame loop is shut down, so that is what ends every test.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/date_time.h"
#include "engine/net/reachability.h"
#include "engine/scene/frame_loop.h"

namespace {

namespace fs = std::filesystem;

class CleanStart final : public testing::EmptyTestEventListener {
public:
    explicit CleanStart(fs::path home) : home(std::move(home)) {}

    void OnTestStart(const testing::TestInfo&) override {
        folder = home / std::to_string(++started);
        fs::create_directory(folder);
        fs::permissions(folder, fs::perms::owner_all);
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        Engine::FrameLoop::Shutdown();
        // What the device is, below the application: its clock and its network.
        Engine::DateTime::SetVirtualUtcNow(Engine::DateTime::MinValue());
        Engine::Reachability::SetReachable(true);
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

private:
    const fs::path home;
    fs::path folder;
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
