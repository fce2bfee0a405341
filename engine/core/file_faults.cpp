#include "engine/core/file_faults.h"

#include <mutex>

namespace Engine {
namespace {

struct Reports {
    std::mutex Mutex;
    std::uint64_t Count = 0;
    std::optional<FileFaultException> Latest;
};

Reports& TheReports() {
    static Reports reports;
    return reports;
}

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
    return TheReports().Count > countBefore ? TheReports().Latest : std::nullopt;
}

}  // namespace Engine
