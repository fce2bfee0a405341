/*
 * Streams a category's files from plain folders or from a pack. Each loader wraps a function that
 * lists jobs, one for each file. The stream runs that function on the pool at the first NextAsync,
 * starts jobs up to its limit, and hands out their results in the order of the list. The jobs own
 * copies of what they need, so the loader may be gone by then. Only the decrypter is made earlier,
 * in LoadAsync itself.
 */
#include "packages/nimbra-client/pack/resource_loader.h"

#include <algorithm>
#include <deque>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/thread_pool.h"
#include "packages/nimbra-client/pack/deploy_config.h"
#include "packages/nimbra-client/pack/pack_format.h"
#include "packages/zip/zip_archive.h"

namespace Nimbra::AppSetting::Resource {
using namespace Engine;
namespace fs = std::filesystem;

namespace {

using LoadedFile = ResourceLoader::LoadedFile;
// Each job makes one file, and owns all it needs for that.
using FileJobs = std::deque<std::function<LoadedFile()>>;

// Lists the jobs on the pool, then keeps a number of them running ahead of the reader.
class PooledStream final : public ResourceLoader::Stream {
public:
    PooledStream(std::function<FileJobs()> list, std::size_t mostAtOnce)
        : list(std::move(list)), mostAtOnce(mostAtOnce) {}

    // A stream that failed has lost files, so it never reads as ended.
    Task<std::optional<LoadedFile>> NextAsync() override {
        if (failure) std::rethrow_exception(failure);
        try {
            co_return co_await NextFileAsync();
        } catch (...) {
            // The failed task has already left the queue. Without this record a further call would
            // go on with the next file, and the stream would seem to end normally with one file
            // short.
            failure = std::current_exception();
            throw;
        }
    }

private:
    Task<std::optional<LoadedFile>> NextFileAsync() {
        // The exchange empties the member, so the listing runs once, and later calls go straight
        // to the queues.
        if (list) waiting = co_await OnPool(std::exchange(list, nullptr));
        // With a limit of 4 the first call starts four jobs and waits for the first of them; the
        // second call finds three left and adds the fifth. With a limit of 1 a job starts only
        // when the reader asks for its file.
        for (; !waiting.empty() && running.size() < mostAtOnce; waiting.pop_front())
            running.push_back(OnPool(std::move(waiting.front())));
        if (running.empty()) co_return std::nullopt;
        // Taking the front keeps the order of the list, even when a later job ends sooner.
        Task<LoadedFile> next = std::move(running.front());
        running.pop_front();
        co_return co_await next;
    }

    std::function<FileJobs()> list;
    std::size_t mostAtOnce;
    FileJobs waiting;
    std::deque<Task<LoadedFile>> running;
    std::exception_ptr failure;
};

FileJobs ReadingJobs(const std::vector<ResourceFileReference>& files) {
    FileJobs jobs;
    for (const auto& file : files)
        jobs.push_back([file] { return LoadedFile{file.RelativePath, ReadFile(file.FullPath)}; });
    return jobs;
}

// The archive is read whole, in the listing step, and each entry's bytes are moved into the job
// that decrypts them. An empty decrypter means a plain pack, whose bytes are handed on as they
// are.
FileJobs DecryptingJobs(const fs::path& packFile, const std::function<Bytes(ByteView)>& decrypt) {
    FileJobs jobs;
    for (auto& [name, stored] : Korvin::ReadZip(ReadFile(packFile))) {
        jobs.push_back([path = ReplaceAll(name, "\\", "/"), stored = std::move(stored), decrypt] {
            try {
                return LoadedFile{path, decrypt && !stored.empty() ? decrypt(stored) : stored};
            } catch (const Exception&) {
                // Tells which entry failed and keeps the cause as the inner error. Exceptions that
                // do not derive from the engine's own pass through unwrapped.
                throw AggregateException("The pack's entry '" + path + "' cannot be decrypted.",
                                         std::current_exception());
            }
        });
    }
    return jobs;
}

fs::path FindDeployFile() {
    // Walks up from the working folder, so the nearest deploy file wins. The loop ends on reaching
    // the root folder, without looking in it.
    for (fs::path folder = fs::current_path(); folder != folder.root_path(); folder = folder.parent_path()) {
        if (fs::exists(folder / DeployConfig::DefaultFileName)) return folder / DeployConfig::DefaultFileName;
    }
    throw FileNotFoundException(std::string("can not find resource directory: ") +
                                DeployConfig::DefaultFileName);
}

std::vector<ResourceFileReference> FindSourceFiles(const std::string& category) {
    const fs::path file = FindDeployFile();
    auto config = FromJsonText<std::optional<DeployConfig>>(ReadFile(file));
    // The lookup adds an empty entry for an unknown category, so a category that is absent and one
    // that is set to null both end here, as does a file that holds only null.
    if (!config || !config->Category[category])
        throw InvalidOperationException("'" + category + "' not exist in '" + file.string() + "'");
    return ResourceCommon::IterateSourceFile(file.parent_path(), config->DefaultExclude,
                                             *config->Category[category]);
}

// The extension does not matter: "12.zip" and "12.bin" both give 12.
std::int64_t VersionInName(const fs::path& file) {
    if (const auto version = ParseInteger<std::int64_t>(file.stem().string())) return *version;
    throw FormatException("The name of " + file.string() + " is not a pack version.");
}

}  // namespace

Task<std::vector<LoadedFile>> ResourceLoader::LoadAllAsync() const {
    // The stream is held here until the loop ends, since it must outlive the tasks it returns.
    const auto stream = LoadAsync();
    std::vector<LoadedFile> files;
    while (auto file = co_await stream->NextAsync()) files.push_back(std::move(*file));
    co_return files;
}

Task<ResourceLoader::FileInfo> ResourceLoader::GetCachedFileInfoAsync(fs::path filePath) {
    return OnPool([filePath = std::move(filePath)] {
        // An empty file still gets a hash, so an empty hash, and not the size 0, is the sign of a
        // missing file.
        if (!fs::is_regular_file(filePath)) return FileInfo();
        const Bytes bytes = ReadFile(filePath);
        return FileInfo{std::ssize(bytes), Hashing::ComputeHashString(bytes)};
    });
}

std::unique_ptr<ResourceLoader::Stream> ResourceLoader::AutoSearch::LoadAsync() const {
    // The category is copied into the closure because the stream may outlive this loader. The
    // deploy file is searched for inside the job, so a missing one shows up at the first NextAsync
    // and not here.
    return std::make_unique<PooledStream>(
        [category = category] { return ReadingJobs(FindSourceFiles(category)); }, 1);
}

ResourceLoader::FromNimbraResourceFile::FromNimbraResourceFile(std::string gcpProjectId,
                                                               const fs::path& filePath)
    : FromNimbraResourceFile(std::move(gcpProjectId), filePath, VersionInName(filePath), true) {}

ResourceLoader::FromNimbraResourceFile::FromNimbraResourceFile(std::string gcpProjectId, fs::path filePath,
                                                               std::int64_t version, bool isEncrypted)
    : gcpProjectId(std::move(gcpProjectId)),
      filePath(std::move(filePath)),
      version(version),
      isEncrypted(isEncrypted) {}

std::unique_ptr<ResourceLoader::Stream> ResourceLoader::FromNimbraResourceFile::LoadAsync() const {
    // Called here and not in the job, because making the key reads the settings, which belong to
    // the main thread. The job gets the finished decrypter.
    const auto decrypt = isEncrypted ? Encryption::GetFileDecrypter(gcpProjectId, version) : nullptr;
    // Eight processors give a limit of 4. The count may be reported as 0, and half of 1 is 0 as
    // well, hence the floor of 1: with a limit of 0 no job would start and the stream would end at
    // once, without its files.
    return std::make_unique<PooledStream>(
        [file = filePath, decrypt] { return DecryptingJobs(file, decrypt); },
        std::max(1u, std::thread::hardware_concurrency() / 2));
}

std::unique_ptr<ResourceLoader::Stream> ResourceLoader::FromSpecifiedDirectory::LoadAsync() const {
    return std::make_unique<PooledStream>(
        [dir = dir] {
            // The source folder defaults to "/Resources", so it is cleared here to list the
            // directory itself. The default include takes every file name, and nothing is
            // excluded.
            return ReadingJobs(ResourceCommon::IterateSourceFile(dir, {}, {.SourceDirectory = ""}));
        },
        1);
}

}  // namespace Nimbra::AppSetting::Resource
