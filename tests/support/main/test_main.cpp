// The entry point of every test program: it gives the process a data folder of its own.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/scheduler.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);

    std::string home = std::filesystem::temp_directory_path() / "tovrenhal-test-XXXXXX";
    if (!mkdtemp(home.data())) {
        std::perror("cannot make the test's data folder");
        return EXIT_FAILURE;
    }
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    const int result = RUN_ALL_TESTS();
    Engine::Scheduler::Shutdown();

    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return result;
}
