/*
 * Works out the program's version, folders and open file limit. The folders come from the
 * executable's own path, not the working directory, and are kept after the first call.
 */
#include "engine/core/program.h"

#include <sys/resource.h>

#include <limits>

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
    // A program at /opt/game/bin/play gets /opt/game/share/tovrenhal.
    static const std::filesystem::path folder = ProgramDirectory().parent_path() / "share" / "tovrenhal";
    return folder;
}

void RaiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    // A refusal leaves the limit as it was, which still works.
    setrlimit(RLIMIT_NOFILE, &limit);
}

std::size_t OpenFileLimit() {
    rlimit limit{};
    // A limit that is infinite or can't be read counts as the largest number, so callers can
    // compare without a special case.
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::numeric_limits<std::size_t>::max();
    return limit.rlim_cur;
}

}  // namespace Engine
