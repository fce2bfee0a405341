/*
 * Starts the driver program from the folder of the running one and turns its end into an exit
 * code; each started process needs one wait, which also reaps it.
 */
#include "tests/drive/drive_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/errors.h"
#include "engine/core/program.h"

namespace Drive {

pid_t StartDriveProcess(std::vector<std::string> arguments) {
    const std::string program = (Engine::ProgramDirectory() / "tovrenhal-drive").string();
    arguments.insert(arguments.begin(), "tovrenhal-drive");
    std::vector<char*> words;
    // The pointers lead into the strings of arguments, which must not change from here until the
    // spawn.
    for (std::string& argument : arguments) words.push_back(argument.data());
    // posix_spawn finds the end of the list by this null.
    words.push_back(nullptr);

    pid_t process = 0;
    if (posix_spawn(&process, program.c_str(), nullptr, nullptr, words.data(), environ) != 0)
        throw Engine::IOException("cannot start " + program);
    return process;
}

int WaitForDriveProcess(pid_t process) {
    int status = 0;
    if (waitpid(process, &status, 0) != process) return EXIT_FAILURE;
    return WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE;
}

}  // namespace Drive
