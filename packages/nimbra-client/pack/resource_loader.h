// Hands out every file of one resource category, whatever its source, in no particular order. Reading and
// decrypting happen on the pool.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/errors.h"
#include "engine/core/task.h"

namespace Nimbra::AppSetting::Resource {

// A failure of work that ran beside the caller, which is its inner error.
class AggregateException : public Engine::Exception {
public:
    using Exception::Exception;
};

class ResourceLoader {
public:
    struct LoadedFile {
        // With "/" between folders.
        std::string RelativePath;
        Engine::Bytes Bytes;
    };

    // One pass over the files. It does not need its loader, and may be dropped at any point.
    class Stream {
    public:
        virtual ~Stream() = default;
        // Nothing after the last file. After a failure every call fails the same way. The stream must outlive
        // the task.
        virtual Engine::Task<std::optional<LoadedFile>> NextAsync() = 0;
    };

    struct FileInfo {
        std::int64_t Size = 0;
        std::string Hash;
    };

    class AutoSearch;
    class FromNimbraResourceFile;
    class FromSpecifiedDirectory;

    virtual ~ResourceLoader() = default;

    // Nothing is read before the first NextAsync.
    virtual std::unique_ptr<Stream> LoadAsync() const = 0;
    Engine::Task<std::vector<LoadedFile>> LoadAllAsync() const;

    // Zero and empty for a missing file.
    static Engine::Task<FileInfo> GetCachedFileInfoAsync(std::filesystem::path filePath);
};

// For development: the plain source files, by the deploy file in or above the working folder.
class ResourceLoader::AutoSearch final : public ResourceLoader {
public:
    explicit AutoSearch(std::string category) : category(std::move(category)) {}
    std::unique_ptr<Stream> LoadAsync() const override;

private:
    std::string category;
};

// A pack file. Up to half the processors decrypt at once.
class ResourceLoader::FromNimbraResourceFile final : public ResourceLoader {
public:
    // The version is the file's name, as in "12.bin"; any other name is a FormatException.
    FromNimbraResourceFile(std::string gcpProjectId, const std::filesystem::path& filePath);
    FromNimbraResourceFile(std::string gcpProjectId, std::filesystem::path filePath, std::int64_t version,
                           bool isEncrypted);
    std::unique_ptr<Stream> LoadAsync() const override;

private:
    std::string gcpProjectId;
    std::filesystem::path filePath;
    std::int64_t version;
    bool isEncrypted;
};

class ResourceLoader::FromSpecifiedDirectory final : public ResourceLoader {
public:
    explicit FromSpecifiedDirectory(std::filesystem::path dir) : dir(std::move(dir)) {}
    std::unique_ptr<Stream> LoadAsync() const override;

private:
    std::filesystem::path dir;
};

}  // namespace Nimbra::AppSetting::Resource
