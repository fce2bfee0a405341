#include "engine/host/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/scene/frame_loop.h"

namespace Engine::DataFolder {
namespace {

namespace fs = std::filesystem;

fs::path& Chosen() {
    static fs::path& chosen = *new fs::path;
    return chosen;
}

// Whether the folder in use is the default one, made on demand.
bool byDefault = false;

IOException NotWritable(const fs::path& folder, std::string_view reason) {
    return IOException(fmt::format("cannot write to the data folder {}: {}", folder.string(), reason));
}

// Whatever the game and its services keep here is their user's alone: one holds the device id, which is a
// guest's only credential.
fs::path Make(const fs::path& folder) {
    try {
        MakePrivateFolder(folder);
    } catch (const IOException& error) {
        throw IOException("cannot write to the data folder: " + error.Message());
    }
    return fs::canonical(folder);
}

}  // namespace

fs::path DefaultPath() {
    const char* const data = std::getenv("XDG_DATA_HOME");
    if (data && *data) return fs::path(data) / "tovrenhal";
    const char* const home = std::getenv("HOME");
    if (!home || !*home) throw IOException("HOME is not set: name a data folder with --data-dir");
    return fs::path(home) / ".local/share/tovrenhal";
}

static std::filesystem::path MakeTemporary() {
    std::string folder = std::filesystem::temp_directory_path() / "tovrenhal-XXXXXX";
    if (!mkdtemp(folder.data())) throw IOException("cannot make the folder " + folder);
    return folder;
}

Temporary::Temporary()
    : Path(MakeTemporary()), removal([folder = Path] {
          std::error_code ignored;
          std::filesystem::remove_all(folder, ignored);
      }) {}

Subscription Open(const fs::path& folder) {
    const fs::path path = Make(folder);
    if (access(path.c_str(), W_OK) != 0) throw NotWritable(path, std::strerror(errno));

    // The kernel drops the lock when the process ends, however it ends.
    const int lock = open((path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0) throw NotWritable(path, std::strerror(errno));
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        close(lock);
        throw IOException(fmt::format("the data folder {} is in use by another running game", path.string()));
    }
    // Under the lock, whatever a draft is for has stopped writing. A folder copied with its modes may be open
    // to others all through, and its files hold the device id and the sign-in's tokens.
    ClosePrivateFolder(path);
    Chosen() = path;
    byDefault = false;
    return Subscription([lock, path] {
        close(lock);
        if (Chosen() == path) Chosen().clear();
    });
}

// The default folder is the application's for as long as it runs; a folder that was opened stays until it is
// let go.
const fs::path& Path() {
    if (Chosen().empty()) {
        static const Subscription forgetting = FrameLoop::Stopped().Subscribe([] {
            if (byDefault) Chosen().clear();
        });
        Chosen() = Make(DefaultPath());
        byDefault = true;
    }
    return Chosen();
}

}  // namespace Engine::DataFolder
