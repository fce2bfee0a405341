// Starts another tovrenhal-drive beside this one: the rest of a scenario after a restart, or another device.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace Drive {

// The arguments follow the program's name. The new process shares this one's output.
// An IOException when it cannot be started.
pid_t StartDriveProcess(std::vector<std::string> arguments);

// Waits for it, and answers its exit code (failure when it did not exit by itself).
int WaitForDriveProcess(pid_t process);

}  // namespace Drive
