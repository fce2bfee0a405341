/*
 * Gathers a download request through chained calls and turns it into a run. StartAsync looks up
 * the published version of each category, vets the folders to extract into and hands a copy of the
 * request to a DownloadRun. Because such a folder is emptied before extraction, the path helpers
 * work on resolved paths and refuse one that touches the packs, the extraction records or another
 * target's folder.
 */
#include "packages/nimbra-client/resource/resource_manager.h"

#include <algorithm>

#include "engine/core/files.h"
#include "engine/core/format.h"
#include "packages/nimbra-client/files/client_file_system_helper.h"
#include "packages/nimbra-client/resource/download_run.h"
#include "sdk/cloud/cloud_app.h"

namespace Nimbra::V2::Client::Resource {
using namespace Engine;
namespace fs = std::filesystem;
using Builder = ResourceManager::DownloadContextBuilder;

namespace {

// "Bar" of "Task<> Foo::Bar(int)".
std::string MemberName(std::string_view signature) {
    // The first parenthesis left must be the parameter list's, so this marker goes first. A name
    // without separators comes back whole, because npos + 1 is 0.
    const std::string cleaned = ReplaceAll(signature, "(anonymous namespace)", "");
    const std::string qualified = cleaned.substr(0, cleaned.find('('));
    return qualified.substr(qualified.find_last_of(": *&") + 1);
}

// Without links, dot segments or a closing slash.
fs::path Resolved(const fs::path& folder) {
    // weakly_canonical also takes folders that do not exist yet. For "/data/x/" the last part is
    // empty, so parent_path gives "/data/x".
    const fs::path resolved = fs::weakly_canonical(folder);
    return resolved.has_filename() ? resolved : resolved.parent_path();
}

bool IsAtOrBelow(const fs::path& path, const fs::path& folder) {
    // Compares whole path parts: "/data/ab" is not below "/data/a", but "/data/a/b" is. Both must
    // be resolved beforehand, since the disk is not consulted.
    return std::ranges::mismatch(folder, path).in1 == folder.end();
}

bool IsBelow(const fs::path& path, const fs::path& folder) {
    return path != folder && IsAtOrBelow(path, folder);
}

// The folder will be deleted with all that is in it.
fs::path CheckedExtractDir(const fs::path& requested, const std::string& category) {
    if (requested.is_absolute()) {
        const fs::path folder = Resolved(requested);
        // Inside the cache, only folders strictly below the extraction root will do:
        // "cachefiles.extracted/ui" passes, while "cachefiles.extracted" itself, which holds the
        // records, and "cachefiles.default/ui" do not.
        const bool isClearOfCache = !IsAtOrBelow(folder, Resolved(ResourceCache::CacheDir())) ||
                                    IsBelow(folder, Resolved(ResourceCache::DefaultExtractDir()));
        // Strictly below, because the data folder itself contains the cache.
        const bool isInDataFolder =
            IsBelow(folder, Resolved(ClientFileSystemHelper::Instance()->PersistentDataPath));
        if (isInDataFolder && isClearOfCache && !fs::is_regular_file(folder)) return folder;
    }
    throw ArgumentException(
        "the directory to extract must lie under the persistent data path, clear of the pack cache",
        category);
}

}  // namespace

ResourceManager::ResourceManager(Core::Logger& appLogger, std::shared_ptr<const AppSettingManager> settings)
    : Logger(appLogger.CreateChild("ResourceManager")),
      Settings(std::move(settings)),
      ProjectId(Sdk::CloudApp::Instance().ProjectId()) {}

Builder ResourceManager::ReadyDownload(std::source_location caller) {
    return {.Owner = shared_from_this(),
            .Name = Format("{0}({1}:{2})", MemberName(caller.function_name()),
                           fs::path(caller.file_name()).filename().string(), caller.line())};
}

std::shared_ptr<ResourceLoader> ResourceManager::GetCacheFileLoader(const LoadTarget& target) const {
    return std::make_shared<ResourceLoader::FromNimbraResourceFile>(ProjectId, GetCacheFilePath(target),
                                                                    target.Version, true);
}

Builder& Builder::ForCategory(const std::string& category) {
    if (IsBlank(category)) throw ArgumentException("not allowed empty", "category");
    // The category becomes a folder in the cache path, and a run deletes that folder before a
    // download, so the name must not lead elsewhere.
    if (!IsPlainFileName(category))
        throw ArgumentException("'" + category + "' cannot name a folder", "category");
    if (!Categories.emplace(category, nullptr).second)
        throw ArgumentException("'" + category + "' was already added", "category");
    return *this;
}

Builder& Builder::ForCategories(const std::vector<std::string>& categories) {
    for (const std::string& category : categories) ForCategory(category);
    return *this;
}

Builder& Builder::ForCategoryWithExtract(const std::string& category,
                                         GetExtractDirectoryDelegate getExtractDirectoryDelegate) {
    // A null delegate in the map means no extraction, so it cannot be accepted here.
    if (!getExtractDirectoryDelegate) throw ArgumentNullException("getExtractDirectoryDelegate");
    ForCategory(category);
    Categories[category] = std::move(getExtractDirectoryDelegate);
    return *this;
}

Builder& Builder::ForCategoriesWithExtract(const std::vector<std::string>& categories,
                                           const GetExtractDirectoryDelegate& getExtractDirectoryDelegate) {
    // One delegate serves all the categories, so it must return a separate folder for each; equal
    // or nested ones are refused in StartAsync.
    for (const std::string& category : categories)
        ForCategoryWithExtract(category, getExtractDirectoryDelegate);
    return *this;
}

Builder& Builder::UseContextName(std::string name) {
    Name = std::move(name);
    return *this;
}

Builder& Builder::UseCustomObject(std::any object) {
    CustomObject = std::move(object);
    return *this;
}

Builder& Builder::UseDownloadConfirm(DownloadConfirmHandler handler) {
    ConfirmHandler = std::move(handler);
    return *this;
}

Builder& Builder::OnDownloadProgress(DownloadProgressDelegate handler) {
    ProgressDelegate = std::move(handler);
    return *this;
}

Builder& Builder::WithCancellationToken(Engine::CancellationToken token) {
    CancellationToken = std::move(token);
    return *this;
}

Task<ResourceLoaders> Builder::StartAsync() {
    if (ConfirmHandler) ConfirmHandler->Validate();
    Targets = MakeTargets();
    DownloadRun run(*this);
    // The run lives in this coroutine's frame, so its task is awaited here instead of being
    // returned: the run must outlive it.
    co_return co_await run.StartAsync();
}

std::vector<LoadTarget> Builder::MakeTargets() const {
    const auto versionState = Owner->Settings->GetCurrentAppVersionState();
    if (!versionState)
        throw ApplicationException(
            Format("current AppVersionState ({0}) not found", Owner->Settings->AppVersion.ToString()));
    if (Categories.empty()) throw ArgumentException("not allowed empty", "Categories");

    std::vector<LoadTarget> targets;
    std::vector<fs::path> folders;
    for (const auto& [category, getExtractDirectory] : Categories) {
        const auto published = Core::AppSettingExtensions::GetResourceVersion(versionState, category);
        if (!published) throw ArgumentException("version not found", category);
        targets.push_back({*published, category});
        if (!getExtractDirectory) continue;

        const fs::path folder = CheckedExtractDir(getExtractDirectory(category), category);
        const auto overlaps = [&](const fs::path& other) {
            // Tested both ways, as "/data/a" and "/data/a/b" clash in either order: emptying the
            // outer folder would delete the inner one.
            return IsAtOrBelow(folder, other) || IsAtOrBelow(other, folder);
        };
        if (std::ranges::any_of(folders, overlaps))
            throw ArgumentException("duplicate directory '" + folder.string() + "'", category);
        folders.push_back(folder);
        targets.back().ExtractDir = folder;
    }
    return targets;
}

}  // namespace Nimbra::V2::Client::Resource
