/*
 * Two shared records lie behind these functions, each under its own mutex: the reported faults
 * with their count, and the path part whose reads are made to fail. A caller takes Count before an
 * operation and hands it to Find if that operation fails.
 */
#include "engine/core/file_faults.h"

#include <fmt/format.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace Engine {
namespace {

struct FailedReads {
    std::mutex Mutex;
    std::string Part;
    // Spares every read the lock while nothing fails.
    std::atomic<bool> Any = false;
};

// A local static is built on the first call, by one thread only, so the order of static
// initialization does not matter.
FailedReads& TheFailedReads() {
    static FailedReads reads;
    return reads;
}

struct Reports {
    std::mutex Mutex;
    std::uint64_t Count = 0;
    std::optional<FileFaultException> Latest;
};

Reports& TheReports() {
    static Reports reports;
    return reports;
}

// The search goes from the outer error inwards and stops at the first file fault. It returns a
// copy, which outlives the rethrown error.
std::optional<FileFaultException> FindInside(const std::exception& error) {
    if (const auto* fault = dynamic_cast<const FileFaultException*>(&error)) return *fault;
    const auto* own = dynamic_cast<const Exception*>(&error);
    if (!own || !own->InnerException()) return std::nullopt;
    try {
        std::rethrow_exception(own->InnerException());
    } catch (const std::exception& inner) {
        return FindInside(inner);
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

FileFaultException::FileFaultException(std::filesystem::path file, std::string message,
                                       std::exception_ptr inner)
    : IOException(std::move(message), std::move(inner)), file(std::move(file)) {}

void FileFaults::Report(const FileFaultException& fault) {
    const std::lock_guard lock(TheReports().Mutex);
    ++TheReports().Count;
    TheReports().Latest = fault;
}

std::uint64_t FileFaults::Count() {
    const std::lock_guard lock(TheReports().Mutex);
    return TheReports().Count;
}

std::optional<FileFaultException> FileFaults::Find(const std::exception& error, std::uint64_t countBefore) {
    if (auto fault = FindInside(error)) return fault;
    const std::lock_guard lock(TheReports().Mutex);
    // With 2 taken beforehand, a count of 3 means a report came in since, while a count still at 2
    // gives nothing. Of several new reports only the latest is kept.
    return TheReports().Count > countBefore ? TheReports().Latest : std::nullopt;
}

void FileFaults::FailReads(std::string part) {
    FailedReads& reads = TheFailedReads();
    const std::lock_guard lock(reads.Mutex);
    reads.Any = !part.empty();
    reads.Part = std::move(part);
}

void FileFaults::CheckReadable(const std::filesystem::path& file) {
    FailedReads& reads = TheFailedReads();
    if (!reads.Any) return;
    const std::lock_guard lock(reads.Mutex);
    // The part is tested again under the lock, since FailReads may have emptied it after the check
    // of Any, and an empty part would be found in every path.
    if (!reads.Part.empty() && file.string().find(reads.Part) != std::string::npos)
        throw IOException(fmt::format("cannot read {}: {}", file.string(), std::strerror(EMFILE)));
}

}  // namespace Engine
