// Questions to the version-control tool about the current folder. A call holds up its thread.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/errors.h"

namespace Nimbra::V2::Core::Git {

using Arguments = std::vector<std::string>;

// One line of the short status.
struct FileStatus {
    explicit FileStatus(std::string raw);

    std::string Raw;
    // The index's column, then the work tree's.
    std::string Status;
    std::filesystem::path File;

    bool Staged() const { return Status[0] != ' ' && Status[0] != '?'; }
    bool Unstaged() const { return Status[1] != ' '; }
    const std::string& ToString() const { return Raw; }
};

class ExecuteException : public Engine::Exception {
public:
    ExecuteException(std::string args, int exitCode, std::string stdOut, std::string stdErr);

    std::string Args;
    int ExitCode;
    std::string StdOut, StdErr;
};

// Gives the exit code. Throws when the tool cannot be started.
int Execute(const Arguments& args, std::string& stdOut, std::string& stdErr);
// Gives the trimmed output, or throws ExecuteException, as the questions below do.
std::string Execute(const Arguments& args);

std::string GetUser();
std::string GetLocalBranch();
std::string GetOriginBranch();
std::string GetHeadRevision();
std::string GetHeadRevisionWithFormat(const std::string& format);
std::string GetHeadRevisionWithMessage();
std::string GetOriginUrl();
std::vector<FileStatus> GetStatus();

}  // namespace Nimbra::V2::Core::Git
