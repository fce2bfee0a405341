// Facts about the running program.
#pragma once

#include <filesystem>
#include <string>

namespace Engine {

// The version of the build, such as "1.0.0".
const std::string& ProgramVersion();

// The folder that holds this program and its sister programs.
const std::filesystem::path& ProgramDirectory();

// The baked content and the settings: share/tovrenhal, beside the program's folder.
const std::filesystem::path& ShareDirectory();

}  // namespace Engine
