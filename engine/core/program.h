// Facts about the running program.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace Engine {

// The version of the build, such as "1.0.0".
const std::string& ProgramVersion();

// The folder that holds this program and its sister programs.
const std::filesystem::path& ProgramDirectory();

// The baked content and the settings: share/tovrenhal, beside the program's folder.
const std::filesystem::path& ShareDirectory();

// Raises the soft limit on open files to the hard one, as servers do, for a program that serves links: at a
// desktop's usual 1024, idle links to the services once left the game no descriptor to read its files with.
// Called at the start of `main`.
void RaiseOpenFileLimit();

// How many files, sockets and pipes this process may hold open: its soft limit.
std::size_t OpenFileLimit();

}  // namespace Engine
