/*
 * Copies a folder of shipped tables into the data folder, and passes the requests of the loader
 * interface on to DataLoaderFactory. CopyShippedTables sets the shared Path that GetLoaderPath and
 * GetLoaderPathAsync depend on, so it has to finish before they are used.
 */
#include "packages/table/loaders/data_service_loader.h"

#include <set>

#include "engine/core/files.h"
#include "engine/core/program.h"
#include "engine/core/thread_pool.h"
#include "engine/host/data_folder.h"

namespace Korvin::Table {
namespace {

namespace fs = std::filesystem;
using DataLoaderFactory::Source;

void Mirror(const fs::path& shipped, const fs::path& copies) {
    fs::create_directories(copies);
    if (!fs::is_directory(shipped)) return;
    std::set<fs::path> written;
    for (const fs::directory_entry& asset : fs::directory_iterator(shipped)) {
        if (!asset.is_regular_file()) continue;
        // Whatever its extension, a shipped file is stored as ".csv", the only one that
        // ReadCsvFolder accepts: "Item.txt" becomes "Item.csv".
        const fs::path copy = copies / asset.path().filename().replace_extension(".csv");
        Engine::WriteFileAtomically(copy, Engine::ReadFile(asset));
        written.insert(copy);
    }
    // With nothing shipped, the earlier copies stay; going on would delete them all.
    if (written.empty()) return;
    for (const fs::directory_entry& file : fs::directory_iterator(copies)) {
        // Both paths are built on the same folder, so comparing them as written is enough.
        // Deleting comes last, so a failed copy leaves the old files in place.
        if (file.is_regular_file() && !written.contains(file)) fs::remove(file);
    }
}

}  // namespace

Engine::Task<> DataServiceLoader::CopyShippedTables(std::string folder) {
    // An empty name would point Mirror at the data folder itself, where it could delete unrelated
    // files.
    if (folder.empty()) co_return;
    // Path changes before the copying starts, and the closure takes its own copy of it for the
    // pool.
    Path = Engine::DataFolder::Path() / folder;
    co_await Engine::OnPool(
        [shipped = Engine::ShareDirectory() / folder, copies = Path] { Mirror(shipped, copies); });
}

Source IDataServiceLoader::GetLoader(Engine::ByteView stream) {
    return DataLoaderFactory::CreateFromZipStream(stream);
}

Engine::Task<Source> IDataServiceLoader::GetLoaderAsync(Engine::Bytes stream) {
    return DataLoaderFactory::CreateFromZipStreamAsync(std::move(stream));
}

Source IDataServiceLoader::GetLoaderPath() {
    return DataLoaderFactory::CreateFromCsv();
}

Engine::Task<Source> IDataServiceLoader::GetLoaderPathAsync() {
    return DataLoaderFactory::CreateFromCsvAsync();
}

Engine::Task<Source> IDataServiceLoader::GetLoaderFromNimbraAsync(DataLoaderFactory::Files values) {
    return DataLoaderFactory::GetDictionaryFromBytes(std::move(values));
}

// The file name only goes into the key; no file of that name is opened.
Source IDataServiceLoader::GetLoaderEncrypt(Engine::ByteView stream, const std::string& fileName,
                                            const std::string& projectId) {
    return DataLoaderFactory::CreateFromEncryptStream(stream, fileName, projectId);
}

Engine::Task<Source> IDataServiceLoader::GetLoaderEncryptAsync(Engine::Bytes stream, std::string fileName,
                                                               std::string projectId) {
    return DataLoaderFactory::CreateFromEncryptStreamAsync(std::move(stream), fileName, projectId);
}

Source IDataServiceLoader::GetLoaderPathEncrypt(const fs::path& path, const std::string& projectId) {
    return DataLoaderFactory::CreateFromCsvEncrypt(path, projectId);
}

Engine::Task<Source> IDataServiceLoader::GetLoaderPathEncryptAsync(fs::path path, std::string projectId) {
    return DataLoaderFactory::CreateFromCsvEncryptAsync(path, projectId);
}

}  // namespace Korvin::Table
