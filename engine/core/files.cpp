#include "engine/core/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/file_faults.h"
#include "engine/core/log.h"
#include "engine/core/uuid.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::string Failure(const char* verb, const fs::path& path) {
    return fmt::format("cannot {} {}: {}", verb, path.string(), std::strerror(errno));
}

// Closes the descriptor when it goes, and keeps the errno of the call that failed.
struct Descriptor {
    explicit Descriptor(int number) : Number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        const int failure = errno;
        if (Number >= 0) close(Number);
        errno = failure;
    }
    const int Number;
};

// A replace writes ".<uuid>.draft" beside the file, and renames it.
constexpr std::string_view DraftSuffix = ".draft";

// Only a name that DraftOf gives, or one of SQLite's journals of a draft database, which are named after it:
// a file that someone else named alike is not the game's to remove.
bool IsDraft(const fs::path& file) {
    constexpr std::size_t UuidLength = 36;
    const std::string whole = file.filename().string();
    std::string_view name = whole;
    for (const std::string_view journal : {"-journal", "-wal", "-shm"}) {
        if (name.ends_with(journal)) {
            name.remove_suffix(journal.size());
            break;
        }
    }
    if (!name.starts_with('.') || !name.ends_with(DraftSuffix) ||
        name.size() != 1 + UuidLength + DraftSuffix.size())
        return false;
    const std::string_view id = name.substr(1, UuidLength);
    for (std::size_t at = 0; at < id.size(); ++at) {
        const bool dash = at == 8 || at == 13 || at == 18 || at == 23;
        if (dash ? id[at] != '-' : !std::isxdigit(static_cast<unsigned char>(id[at]))) return false;
    }
    return true;
}

// A new file, made for this user alone whatever the umask, that is on the disk when this returns true.
bool WriteToDisk(const fs::path& path, ByteView content) {
    const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (file.Number < 0) return false;
    for (std::size_t written = 0; written < content.size();) {
        const ssize_t count = write(file.Number, content.data() + written, content.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        written += static_cast<std::size_t>(count);
    }
    return fdatasync(file.Number) == 0;
}

// A rename lasts once the folder that holds the name is on the disk too.
bool SyncFolder(const fs::path& folder) {
    const Descriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return opened.Number >= 0 && fsync(opened.Number) == 0;
}

// Refuses to replace what is at `to`, where the file system can say so; elsewhere the caller has looked.
bool RenameWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    return (errno == EINVAL || errno == ENOSYS) && std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

Bytes ReadFile(const fs::path& path) {
    FileFaults::CheckReadable(path);
    const File file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file && errno == ENOENT) throw FileNotFoundException(Failure("read", path));
    if (!file) throw IOException(Failure("read", path));

    Bytes content;
    char block[1 << 16];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get()))
        content.append(block, count);
    if (std::ferror(file.get())) throw IOException(Failure("read", path));
    return content;
}

fs::path DraftOf(const fs::path& file) {
    return file.parent_path() / ("." + NewUuid() + std::string(DraftSuffix));
}

void PutDraftInPlace(const fs::path& draft, const fs::path& file) {
    if (!RenameWithoutReplacing(draft, file) ||
        !SyncFolder(file.parent_path().empty() ? "." : file.parent_path()))
        throw IOException(Failure("write", file));
}

void WriteFileAtomically(const fs::path& path, ByteView content) {
    // When this fails, so does the write, with the better message.
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);

    const fs::path draft = DraftOf(path);
    if (!WriteToDisk(draft, content) || std::rename(draft.c_str(), path.c_str()) != 0) {
        const std::string failure = Failure("write", path);
        fs::remove(draft, ignored);
        throw IOException(failure);
    }
    if (!SyncFolder(path.parent_path().empty() ? "." : path.parent_path()))
        throw IOException(Failure("write", path));
}

void MakePrivateFolder(const fs::path& folder) {
    umask(S_IRWXG | S_IRWXO);
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) fs::permissions(folder, fs::perms::owner_all, error);
    if (error)
        throw IOException(fmt::format("cannot make the folder {}: {}", folder.string(), error.message()));
}

void ClosePrivateFolder(const fs::path& folder) {
    const auto warn = [](const fs::path& path, const std::error_code& error) {
        Log::Warning(fmt::format("cannot close {} to other users: {}", path.string(), error.message()));
    };
    std::error_code error;
    fs::permissions(folder, fs::perms::owner_all, error);
    if (error) return warn(folder, error);
    // A folder is closed when the walk comes to it, before it goes in.
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::file_status status = entry->symlink_status(error);
        if (error) break;
        const fs::path& path = entry->path();
        if (fs::is_directory(status)) {
            fs::permissions(path, fs::perms::owner_all, error);
        } else if (fs::is_regular_file(status) && IsDraft(path)) {
            fs::remove(path, error);
        } else if (fs::is_regular_file(status)) {
            fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, error);
        }
        if (error) {
            warn(path, error);
            error.clear();
        }
    }
    if (error) warn(folder, error);
}

fs::path SetFileAside(const fs::path& file, std::initializer_list<std::string_view> sideSuffixes) {
    // The file itself goes last, so that whoever finds the copy finds its side files beside it.
    std::vector<std::string> suffixes(sideSuffixes.begin(), sideSuffixes.end());
    suffixes.emplace_back();
    const auto named = [](const fs::path& path, const std::string& suffix) { return path.string() + suffix; };
    const auto taken = [&](const fs::path& path) {
        return std::ranges::any_of(suffixes, [&](const std::string& suffix) {
            std::error_code ignored;
            return fs::exists(fs::symlink_status(named(path, suffix), ignored));
        });
    };

    fs::path kept = file.string() + ".damaged";
    for (int copy = 2; taken(kept); ++copy) kept = fmt::format("{}.damaged-{}", file.string(), copy);
    for (const std::string& suffix : suffixes) {
        std::error_code ignored;
        if (!fs::exists(fs::symlink_status(named(file, suffix), ignored))) continue;
        if (!RenameWithoutReplacing(named(file, suffix), named(kept, suffix)))
            throw IOException(Failure("set aside", named(file, suffix)));
    }
    return kept;
}

bool IsPlainFileName(std::string_view name) {
    constexpr std::string_view Forbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(Forbidden) == std::string_view::npos;
}

}  // namespace Engine
