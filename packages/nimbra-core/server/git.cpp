#include "packages/nimbra-core/server/git.h"

#include <boost/asio/io_context.hpp>
#include <boost/process/args.hpp>
#include <boost/process/async.hpp>
#include <boost/process/child.hpp>
#include <boost/process/io.hpp>
#include <boost/process/search_path.hpp>
#include <future>

#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace Nimbra::V2::Core::Git {
using namespace Engine;

namespace {

std::string UntrimmedOutput(const Arguments& args) {
    std::string stdOut, stdErr;
    if (const int exitCode = Execute(args, stdOut, stdErr))
        throw ExecuteException(Join(args, " "), exitCode, stdOut, stdErr);
    return stdOut;
}

}  // namespace

FileStatus::FileStatus(std::string raw) : Raw(std::move(raw)), Status(Raw.substr(0, 2)) {
    if (Raw.size() < 4) throw FormatException("'" + Raw + "' is not a status line.");
    File = std::filesystem::absolute(ReplaceAll(Raw.substr(3), "\"", "")).lexically_normal();
}

ExecuteException::ExecuteException(std::string args, int exitCode, std::string stdOut, std::string stdErr)
    : Exception(Format("git error.\nArgs     : {0}\nExitCode : {1}\nStdOut   : {2}\nStdErr   : {3}", args,
                       exitCode, stdOut, stdErr)),
      Args(std::move(args)),
      ExitCode(exitCode),
      StdOut(std::move(stdOut)),
      StdErr(std::move(stdErr)) {}

int Execute(const Arguments& args, std::string& stdOut, std::string& stdErr) {
    namespace process = boost::process;
    const auto tool = process::search_path("git");
    if (tool.empty()) throw FileNotFoundException("The program git was not found.");

    // Both pipes are drained together: the tool stops when either is full.
    boost::asio::io_context pipes;
    std::future<std::vector<char>> output, errors;
    process::child child(tool, process::args(args), process::std_in.close(), (process::std_out > output),
                         (process::std_err > errors), pipes);
    pipes.run();
    child.wait();

    const auto text = [](const std::vector<char>& bytes) { return std::string(bytes.begin(), bytes.end()); };
    stdOut = text(output.get());
    stdErr = text(errors.get());
    return child.exit_code();
}

std::string Execute(const Arguments& args) {
    return std::string(Trim(UntrimmedOutput(args)));
}

std::string GetUser() {
    return Execute({"config", "--global", "user.name"});
}

std::string GetLocalBranch() {
    return Execute({"rev-parse", "--abbrev-ref", "HEAD"});
}

std::string GetOriginBranch() {
    return Execute({"rev-parse", "--abbrev-ref", "--symbolic-full-name", "@{u}"});
}

std::string GetHeadRevision() {
    return Execute({"rev-parse", "HEAD"});
}

std::string GetHeadRevisionWithFormat(const std::string& format) {
    return Execute({"log", "-1", "--pretty=format:" + format});
}

std::string GetHeadRevisionWithMessage() {
    return GetHeadRevisionWithFormat("%H %s");
}

std::string GetOriginUrl() {
    return Execute({"config", "--get", "remote.origin.url"});
}

std::vector<FileStatus> GetStatus() {
    std::vector<FileStatus> files;
    // A blank at the start of a line is its first column.
    for (std::string& line : Split(UntrimmedOutput({"status", "--short"}), '\n')) {
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (!line.empty()) files.emplace_back(std::move(line));
    }
    return files;
}

}  // namespace Nimbra::V2::Core::Git
