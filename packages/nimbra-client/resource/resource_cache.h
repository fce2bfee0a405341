// Where downloaded packs stay on the device, and the lock that keeps a category's readers and its download
// apart.
#pragma once

#include "packages/nimbra-client/pack/resource_loader.h"
#include "packages/nimbra-client/resource/download_context.h"
#include "packages/nimbra-core/async_reader_writer_lock.h"

namespace Nimbra::V2::Client::Resource {

using ResourceLoader = AppSetting::Resource::ResourceLoader;

class ResourceCache {
public:
    static std::filesystem::path DefaultCacheDir();
    static std::filesystem::path CacheDir() { return DefaultCacheDir(); }
    // Holds the extraction records. Folders below it may be extracted into.
    static std::filesystem::path DefaultExtractDir() { return CacheDir() / "cachefiles.extracted"; }
    static std::filesystem::path GetCacheFilePath(const LoadTarget& target);
    static std::filesystem::path GetExtractHistoryFilePath(const std::string& category);
    // One for each category, for the life of the process. Main thread only: the map has no lock of its own.
    static Core::AsyncReaderWriterLock& GetCacheFileLock(const std::string& category);
};

// Holds the read lock from a stream's first step until it ends, fails or is dropped.
class CacheFileLoaderWithLock final : public ResourceLoader {
public:
    CacheFileLoaderWithLock(Core::AsyncReaderWriterLock& lockObj,
                            std::shared_ptr<ResourceLoader> internalLoader)
        : lockObj(lockObj), internalLoader(std::move(internalLoader)) {}

    std::unique_ptr<Stream> LoadAsync() const override;

private:
    Core::AsyncReaderWriterLock& lockObj;
    std::shared_ptr<ResourceLoader> internalLoader;
};

}  // namespace Nimbra::V2::Client::Resource
