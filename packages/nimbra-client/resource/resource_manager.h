// Brings the packs that the app settings announce onto the device, and hands out a loader for each.
//
//     auto loaders = co_await resources.ReadyDownload().ForCategories(ResourceCategory::All).StartAsync();
//     auto files = co_await loaders.at(ResourceCategory::Tables)->LoadAllAsync();
#pragma once

#include <source_location>

#include "packages/nimbra-client/pack/resource_category.h"
#include "packages/nimbra-client/resource/download_confirm_handler.h"
#include "packages/nimbra-client/resource/resource_cache.h"
#include "packages/nimbra-client/settings/app_setting_manager.h"

namespace Nimbra::V2::Client::Resource {

// The total is negative while it is unknown.
using DownloadProgressDelegate = std::function<void(
    const std::string& category, std::int64_t bytesTransferred, std::int64_t totalByteCount)>;
// By category.
using ResourceLoaders = std::map<std::string, std::shared_ptr<ResourceLoader>>;

class ResourceManager : public ResourceCache, public std::enable_shared_from_this<ResourceManager> {
public:
    // The folder is emptied before each extraction. It must lie inside the data folder, clear of the packs.
    using GetExtractDirectoryDelegate = std::function<std::filesystem::path(const std::string& category)>;
    class DownloadContextBuilder;

    ResourceManager(Core::Logger& appLogger, std::shared_ptr<const AppSettingManager> settings);

    const Core::LoggerPtr Logger;
    const std::shared_ptr<const AppSettingManager> Settings;
    const std::string ProjectId;

    // The run is named after the caller.
    DownloadContextBuilder ReadyDownload(std::source_location caller = std::source_location::current());
    std::shared_ptr<ResourceLoader> GetCacheFileLoader(const LoadTarget& target) const;
};

class ResourceManager::DownloadContextBuilder {
public:
    std::shared_ptr<ResourceManager> Owner;
    std::map<std::string, GetExtractDirectoryDelegate> Categories;
    std::string Name;
    std::any CustomObject;
    std::optional<DownloadConfirmHandler> ConfirmHandler;
    DownloadProgressDelegate ProgressDelegate;
    Engine::CancellationToken CancellationToken;
    // Filled by StartAsync.
    std::vector<LoadTarget> Targets;

    DownloadContextBuilder& ForCategory(const std::string& category);
    DownloadContextBuilder& ForCategories(const std::vector<std::string>& categories);
    DownloadContextBuilder& ForCategoryWithExtract(const std::string& category,
                                                   GetExtractDirectoryDelegate getExtractDirectoryDelegate);
    DownloadContextBuilder& ForCategoriesWithExtract(
        const std::vector<std::string>& categories,
        const GetExtractDirectoryDelegate& getExtractDirectoryDelegate);
    DownloadContextBuilder& UseContextName(std::string name);
    DownloadContextBuilder& UseCustomObject(std::any object);
    DownloadContextBuilder& UseDownloadConfirm(DownloadConfirmHandler handler);
    DownloadContextBuilder& OnDownloadProgress(DownloadProgressDelegate handler);
    DownloadContextBuilder& WithCancellationToken(Engine::CancellationToken token);

    // Asks for confirmation only when something is missing or out of date. A failed download is a
    // DownloadFailException. The task does not need the builder.
    Engine::Task<ResourceLoaders> StartAsync();

private:
    std::vector<LoadTarget> MakeTargets() const;
};

}  // namespace Nimbra::V2::Client::Resource
