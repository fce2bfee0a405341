#include "packages/event-logging/storage/local_storage.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>

#include "engine/core/files.h"
#include "engine/host/data_folder.h"
#include "packages/event-logging/event_logging_klog.h"

namespace Korvin::Analytics::EventLogging {

using namespace Engine;
namespace fs = std::filesystem;

namespace {

std::mutex folderLock;
std::atomic<int> fileCount;

bool IsFile(const fs::directory_entry& entry) {
    return entry.is_regular_file();
}

void Recount(const fs::path& folder) {
    fs::create_directories(folder);
    fileCount = static_cast<int>(std::count_if(fs::directory_iterator(folder), {}, IsFile));
}

// Finding none means that files were removed from outside, and the count is put right.
std::optional<fs::path> FirstFile(const fs::path& folder) {
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, missing)) {
        if (IsFile(entry)) return entry.path();
    }
    Recount(folder);
    return std::nullopt;
}

void Delete(const fs::path& file) {
    fs::remove(file);
    --fileCount;
}

}  // namespace

LocalStorage::LocalStorage(int maxFileCount)
    : folder(DataFolder::Path() / "korvin-event-logging-cache"), maxFileCount(maxFileCount) {
    const std::lock_guard lock(folderLock);
    Recount(folder);
}

int LocalStorage::CurrentFileCount() const {
    return fileCount;
}

void LocalStorage::Save(const std::string& key, ByteView data) const {
    const std::lock_guard lock(folderLock);
    const bool isNew = !fs::exists(folder / key);
    WriteFileAtomically(folder / key, data);
    if (isNew) ++fileCount;
    while (fileCount > maxFileCount) {
        if (const auto file = FirstFile(folder)) Delete(*file);
    }
}

Bytes LocalStorage::Dequeue() const {
    const std::lock_guard lock(folderLock);
    if (fileCount <= 0)
        throw EventLoggingKLog::Fatal(FileNotFoundException("Could not find any loadable files."));
    const std::optional<fs::path> file = FirstFile(folder);
    if (!file) throw FileNotFoundException("Could not find loadable file.");
    Bytes data = ReadFile(*file);
    Delete(*file);
    return data;
}

void LocalStorage::ClearAll() const {
    const std::lock_guard lock(folderLock);
    fs::remove_all(folder);
    Recount(folder);
}

}  // namespace Korvin::Analytics::EventLogging
