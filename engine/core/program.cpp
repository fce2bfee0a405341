#include "engine/core/program.h"

namespace Engine {

const std::string& ProgramVersion() {
    static const std::string version = TOVRENHAL_VERSION;
    return version;
}

const std::filesystem::path& ProgramDirectory() {
    static const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

const std::filesystem::path& ShareDirectory() {
    static const std::filesystem::path folder = ProgramDirectory().parent_path() / "share" / "tovrenhal";
    return folder;
}

}  // namespace Engine
