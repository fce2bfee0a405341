/*
 * Takes a built request from its targets to finished loaders. The checks run side by side, each
 * under its category's read lock, and all must end before the one question is put, so that it can
 * name everything that is missing. The downloads then run side by side, each under its category's
 * write lock. The loaders made at the end use the same locks, which keeps a later download from
 * replacing a pack while it is being read.
 */
#include "packages/nimbra-client/resource/download_run.h"

#include "engine/core/thread_pool.h"
#include "engine/core/waits.h"
#include "packages/nimbra-client/pack/pack_format.h"
#include "packages/nimbra-core/logging/kor_log.h"
#include "sdk/cloud/cloud_app.h"

namespace Nimbra::V2::Client::Resource {
using namespace Engine;
namespace fs = std::filesystem;
namespace ResourceCommon = AppSetting::Resource::ResourceCommon;

DownloadRun::DownloadRun(ResourceManager::DownloadContextBuilder builder)
    : request(std::move(builder)),
      context{.Name = request.Name, .CustomObject = request.CustomObject, .Targets = request.Targets} {
    for (const LoadTarget& target : context.Targets)
        items.push_back({CacheFileHandler::For(target, request.Owner->GetCacheFileLoader(target))});
}

Task<ResourceLoaders> DownloadRun::StartAsync() {
    const Core::LoggerScope scope(request.Owner->Logger->CreateChild("DownloadContext", ToJson(context)));

    std::vector<Task<>> checks;
    // Each check writes through a pointer into the vector, so items must not grow or move until
    // all checks have ended.
    for (Item& item : items) checks.push_back(Check(&item));
    co_await WhenAll(std::move(checks));
    co_await DownloadRequired();

    ResourceLoaders loaders;
    for (const Item& item : items) {
        const std::string& category = item.Handler->Target.Category;
        loaders[category] = std::make_shared<CacheFileLoaderWithLock>(
            ResourceCache::GetCacheFileLock(category), item.Handler->MakeResourceLoader());
    }
    co_return loaders;
}

Task<> DownloadRun::Check(Item* item) const {
    const auto reading = co_await ResourceCache::GetCacheFileLock(item->Handler->Target.Category)
                             .EnterReadScopeAsync({}, request.CancellationToken);
    request.CancellationToken.ThrowIfCancellationRequested();
    item->IsRequired = co_await item->Handler->IsRequiredDownload();
}

Task<> DownloadRun::DownloadRequired() const {
    DownloadConfirmHandler::ConfirmContext question{.DownloadContext = context};
    for (const Item& item : items) {
        if (item.IsRequired) question.DownloadTargets.push_back(item.Handler->Target);
    }
    if (question.DownloadTargets.empty()) co_return;
    if (request.ConfirmHandler)
        co_await request.ConfirmHandler->Confirm(std::move(question), request.CancellationToken);
    // Covers a run without a handler as well as a token cancelled while the question was open.
    request.CancellationToken.ThrowIfCancellationRequested();

    std::vector<Task<>> downloads;
    for (const Item& item : items) {
        if (item.IsRequired) downloads.push_back(DownloadEach(item.Handler.get()));
    }
    co_await WhenAll(std::move(downloads));
}

Task<> DownloadRun::DownloadEach(const CacheFileHandler* handler) const {
    try {
        // The scope lasts to the end of the try block, so readers stay out until OnDownloaded has
        // finished too, not just the transfer.
        const auto writing = co_await ResourceCache::GetCacheFileLock(handler->Target.Category)
                                 .EnterWriteScopeAsync({}, request.CancellationToken);
        request.CancellationToken.ThrowIfCancellationRequested();
        co_await Fetch(handler);
        co_await handler->OnDownloaded(request.CancellationToken);
    } catch (const std::exception&) {
        // Tells the caller which category failed; the original error stays reachable as the inner
        // exception.
        throw DownloadFailException(handler->Target, std::current_exception());
    }
}

Task<> DownloadRun::Fetch(const CacheFileHandler* handler) const {
    const LoadTarget& target = handler->Target;
    const fs::path path = ResourceCache::GetCacheFilePath(target);
    co_await OnPool([folder = path.parent_path()] {
        // The folder belongs to the category, not to one version: fetching version 7 to "ui/7.bin"
        // also deletes "ui/6.bin". From here until the download succeeds, the category has no
        // pack.
        fs::remove_all(folder);
        fs::create_directories(folder);
    });

    const std::string destination = "`file://" + path.string() + "`";
    Core::KorLog::InternalDebug("download " + destination);
    Sdk::CloudApp::Progress progress;
    // An unset delegate must leave progress unset: binding it would give a callable that looks set
    // and throws when called.
    if (request.ProgressDelegate) progress = std::bind_front(request.ProgressDelegate, target.Category);
    co_await Sdk::CloudApp::Instance().DownloadAsync(
        ResourceCommon::GetBucketUrl(request.Owner->ProjectId),
        ResourceCommon::GetRemotePath(target.Category, target.Version), path, progress,
        request.CancellationToken);

    if (!fs::exists(path)) throw FileNotFoundException("download fail. URI:" + destination);
    if (co_await handler->IsPackFileCurrent()) co_return;
    // A file that fails the check must not stay where a loader would look for it.
    fs::remove(path);
    throw InvalidDataException(destination + " does not have the published size and hash.");
}

}  // namespace Nimbra::V2::Client::Resource
