#include "engine/core/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/core/errors.h"
#include "engine/core/file_faults.h"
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

void WriteFileAtomically(const fs::path& path, ByteView content) {
    // When this fails, so does the write, with the better message.
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);

    const fs::path draft = path.parent_path() / ("." + NewUuid() + ".draft");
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

bool IsPlainFileName(std::string_view name) {
    constexpr std::string_view Forbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(Forbidden) == std::string_view::npos;
}

}  // namespace Engine
