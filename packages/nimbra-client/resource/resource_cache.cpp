/*
 * Names the places of packs and extraction records, keeps one lock per category, and wraps a
 * pack's stream so that it reads under that lock. LoadAsync only makes the wrapper; its first
 * NextAsync takes the read lock, and the end or an error gives it back.
 */
#include "packages/nimbra-client/resource/resource_cache.h"

#include "packages/nimbra-client/files/client_file_system_helper.h"

namespace Nimbra::V2::Client::Resource {
using namespace Engine;
namespace fs = std::filesystem;

namespace {

class LockedStream final : public ResourceLoader::Stream {
public:
    LockedStream(Core::AsyncReaderWriterLock& lock, std::unique_ptr<Stream> inner)
        : lock(lock), inner(std::move(inner)) {}

    Task<std::optional<ResourceLoader::LoadedFile>> NextAsync() override {
        // A failed stream repeats its error on later calls, while one that ended keeps returning
        // no file.
        if (failure) std::rethrow_exception(failure);
        if (!inner) co_return std::nullopt;
        if (!reading) reading = co_await lock.EnterReadScopeAsync();
        if (!reading) throw OperationCanceledException("resource locking fail");
        try {
            auto file = co_await inner->NextAsync();
            if (!file) End();
            co_return file;
        } catch (...) {
            End();
            failure = std::current_exception();
            throw;
        }
    }

private:
    void End() {
        // The stream goes before the lock, or a download could delete the folder while the pack is
        // still in use.
        inner.reset();
        reading.Reset();
    }

    Core::AsyncReaderWriterLock& lock;
    Core::AsyncReaderWriterLock::Scope reading;
    // Declared after the scope and so destroyed before it, which keeps the same order when a
    // stream is dropped halfway.
    std::unique_ptr<Stream> inner;
    std::exception_ptr failure;
};

}  // namespace

fs::path ResourceCache::DefaultCacheDir() {
    return ClientFileSystemHelper::Instance()->PersistentDataPath / "NimbraResourceCache";
}

fs::path ResourceCache::GetCacheFilePath(const LoadTarget& target) {
    return CacheDir() / "cachefiles.default" / target.Category / (std::to_string(target.Version) + ".bin");
}

fs::path ResourceCache::GetExtractHistoryFilePath(const std::string& category) {
    return DefaultExtractDir() / (".history." + category + ".json");
}

Core::AsyncReaderWriterLock& ResourceCache::GetCacheFileLock(const std::string& category) {
    static std::map<std::string, Core::AsyncReaderWriterLock> locks;
    // Creates the lock on first use. Loaders keep the reference, which stays valid because map
    // nodes do not move and none is erased.
    return locks[category];
}

std::unique_ptr<ResourceLoader::Stream> CacheFileLoaderWithLock::LoadAsync() const {
    return std::make_unique<LockedStream>(lockObj, internalLoader->LoadAsync());
}

}  // namespace Nimbra::V2::Client::Resource
