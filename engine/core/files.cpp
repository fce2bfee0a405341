#include "engine/core/files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/core/errors.h"
#include "engine/core/uuid.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::string Failure(const char* verb, const fs::path& path) {
    return fmt::format("cannot {} {}: {}", verb, path.string(), std::strerror(errno));
}

bool WriteToDisk(const fs::path& path, ByteView content) {
    const File file(std::fopen(path.c_str(), "wbe"), std::fclose);
    return file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fdatasync(fileno(file.get())) == 0;
}

}  // namespace

Bytes ReadFile(const fs::path& path) {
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
    if (WriteToDisk(draft, content) && std::rename(draft.c_str(), path.c_str()) == 0) return;
    const std::string failure = Failure("write", path);
    fs::remove(draft, ignored);
    throw IOException(failure);
}

bool IsPlainFileName(std::string_view name) {
    constexpr std::string_view Forbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(Forbidden) == std::string_view::npos;
}

}  // namespace Engine
