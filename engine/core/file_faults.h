// Faults in the files of this device, told apart from those of the network, so that the player is shown which
// file to mend rather than told to check the connection.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/errors.h"

namespace Engine {

// A file of this device that cannot be read, written or used. The message names it.
class FileFaultException : public IOException {
public:
    FileFaultException(std::filesystem::path file, std::string message, std::exception_ptr inner = nullptr);
    const std::filesystem::path& File() const { return file; }

private:
    std::filesystem::path file;
};

namespace FileFaults {

// For a part that cannot throw the fault to the one who must hear of it: the services, which run in the
// game's process and answer a request that such a fault ends with a plain 500.
void Report(const FileFaultException& fault);
// Of the reports so far, so that a caller can tell a newer one.
std::uint64_t Count();
// The file fault in `error` or in one of its inner errors; else the latest reported after `countBefore`.
std::optional<FileFaultException> Find(const std::exception& error, std::uint64_t countBefore);

// For tests: from now on every read of a file whose path contains `part` fails, as it does when the process
// has used up its open files. An empty part lets every read through again. Any thread may call these.
void FailReads(std::string part);
// Throws the IOException of such a read, naming the file, when `file` is one of those.
void CheckReadable(const std::filesystem::path& file);

}  // namespace FileFaults
}  // namespace Engine
