// How one target of a download run is kept on the device: as the pack file, which is decrypted whenever it is
// read, or extracted once into a folder. The caller holds the category's lock.
#pragma once

#include "packages/nimbra-client/resource/resource_cache.h"

namespace Nimbra::V2::Client::Resource {

class CacheFileHandler {
public:
    // An extracting handler when the target names a folder. `packLoader` reads the target's pack file.
    static std::unique_ptr<CacheFileHandler> For(LoadTarget target,
                                                 std::shared_ptr<ResourceLoader> packLoader);

    CacheFileHandler(LoadTarget target, std::shared_ptr<ResourceLoader> packLoader)
        : Target(std::move(target)), packLoader(std::move(packLoader)) {}
    virtual ~CacheFileHandler() = default;

    const LoadTarget Target;

    // Whether the pack file has the published size and hash.
    Engine::Task<bool> IsPackFileCurrent() const;

    virtual Engine::Task<bool> IsRequiredDownload() const { co_return !co_await IsPackFileCurrent(); }
    virtual Engine::Task<> OnDownloaded(Engine::CancellationToken) const { return {}; }
    virtual std::shared_ptr<ResourceLoader> MakeResourceLoader() const { return packLoader; }

protected:
    const std::shared_ptr<ResourceLoader> packLoader;
};

}  // namespace Nimbra::V2::Client::Resource
