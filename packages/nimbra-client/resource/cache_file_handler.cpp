/*
 * Decides whether a target must be downloaded and what becomes of its pack afterwards. Without an
 * extraction folder the pack file stays and is checked by size and hash. With one, the pack is
 * unpacked there and deleted, and a history file stands in for it in later checks. That history is
 * removed before the folder is touched and written after the last entry, so a half-filled folder
 * does not pass for a finished one.
 */
#include "packages/nimbra-client/resource/cache_file_handler.h"

#include <algorithm>

#include "engine/core/files.h"
#include "engine/core/thread_pool.h"
#include "packages/nimbra-core/logging/kor_log.h"

namespace Nimbra::V2::Client::Resource {
using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Which pack an extraction folder holds. It is written last, so an extraction that broke off has none.
struct History : Core::ResourceVersionState {
    std::string ExtractDir;

    bool operator==(const History&) const = default;
};
BOOST_DESCRIBE_STRUCT(History, (Core::ResourceVersionState), (ExtractDir))

void WriteEntry(const fs::path& folder, const ResourceLoader::LoadedFile& file) {
    const fs::path name = file.RelativePath;
    // Joining an absolute name would drop the folder in front of it. A ".." is refused wherever it
    // stands, so even "a/../b" fails.
    if (name.empty() || name.is_absolute() || std::ranges::count(name, fs::path("..")) > 0)
        throw InvalidDataException("The pack's entry '" + file.RelativePath +
                                   "' would lie outside its folder.");
    // A name that ends in "/", such as "maps/", has no file name and stands for a folder.
    if (name.has_filename()) {
        WriteFileAtomically(folder / name, file.Bytes);
    } else {
        fs::create_directories(folder / name);
    }
}

class Extractor final : public CacheFileHandler {
public:
    using CacheFileHandler::CacheFileHandler;

    Task<bool> IsRequiredDownload() const override {
        try {
            // The history must match in version state and in folder, so a changed extraction
            // folder leads to a new download. The files inside the folder are not compared.
            co_return !co_await OnPool([file = historyFile, wanted = wanted] {
                return fs::exists(file) && FromJsonText<History>(ReadFile(file)) == wanted &&
                       fs::is_directory(wanted.ExtractDir);
            });
        } catch (const std::exception&) {
            Core::KorLog::InternalError(
                "resource extract history file '" + historyFile.string() + "' is invalid", {},
                std::current_exception());
            // A history that cannot be read costs another download but does not stop the run.
            co_return true;
        }
    }

    Task<> OnDownloaded(CancellationToken token) const override {
        const fs::path folder = Target.ExtractDir;
        // The whole folder is cleared, so files that the new pack no longer has do not stay
        // behind.
        co_await OnPool([file = historyFile, folder] {
            fs::remove(file);
            fs::remove_all(folder);
            fs::create_directories(folder);
        });
        const auto files = packLoader->LoadAsync();
        // Entries are written one after another, with a look at the token before each. After a
        // cancellation the files written so far remain, but without a history, so the next check
        // asks for the download again.
        while (auto file = co_await files->NextAsync()) {
            token.ThrowIfCancellationRequested();
            co_await OnPool([folder, file = std::move(*file)] { WriteEntry(folder, file); });
        }
        // The history is written before the pack is removed. If the run breaks off in between,
        // only a spare pack is left; the other way round, the pack could be gone with nothing to
        // show that it was extracted.
        co_await OnPool(
            [file = historyFile, wanted = wanted, pack = ResourceCache::GetCacheFilePath(Target)] {
                WriteFileAtomically(file, ToJsonText(wanted));
                fs::remove(pack);
            });
    }

    std::shared_ptr<ResourceLoader> MakeResourceLoader() const override {
        return std::make_shared<ResourceLoader::FromSpecifiedDirectory>(Target.ExtractDir);
    }

private:
    const fs::path historyFile = ResourceCache::GetExtractHistoryFilePath(Target.Category);
    const History wanted{Target, Target.ExtractDir};
};

}  // namespace

std::unique_ptr<CacheFileHandler> CacheFileHandler::For(LoadTarget target,
                                                        std::shared_ptr<ResourceLoader> packLoader) {
    if (target.ExtractDir.empty())
        return std::make_unique<CacheFileHandler>(std::move(target), std::move(packLoader));
    return std::make_unique<Extractor>(std::move(target), std::move(packLoader));
}

Task<bool> CacheFileHandler::IsPackFileCurrent() const {
    const auto file =
        co_await ResourceLoader::GetCachedFileInfoAsync(ResourceCache::GetCacheFilePath(Target));
    // A missing file comes back with size 0 and an empty hash. A target with these same values
    // would match it, so an empty hash is ruled out first.
    co_return !file.Hash.empty() && file.Size == Target.Size && file.Hash == Target.Hash;
}

}  // namespace Nimbra::V2::Client::Resource
