// One download run: checks every target, asks once, fetches what is missing and makes the loaders.
#pragma once

#include "packages/nimbra-client/resource/cache_file_handler.h"
#include "packages/nimbra-client/resource/resource_manager.h"

namespace Nimbra::V2::Client::Resource {

class DownloadRun {
public:
    explicit DownloadRun(ResourceManager::DownloadContextBuilder request);

    // The run must outlive the task.
    Engine::Task<ResourceLoaders> StartAsync();

private:
    struct Item {
        std::unique_ptr<CacheFileHandler> Handler;
        bool IsRequired = false;
    };

    Engine::Task<> Check(Item* item) const;
    Engine::Task<> DownloadRequired() const;
    Engine::Task<> DownloadEach(const CacheFileHandler* handler) const;
    Engine::Task<> Fetch(const CacheFileHandler* handler) const;

    const ResourceManager::DownloadContextBuilder request;
    const DownloadContext context;
    std::vector<Item> items;
};

}  // namespace Nimbra::V2::Client::Resource
