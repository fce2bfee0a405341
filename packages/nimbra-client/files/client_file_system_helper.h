// The engine's folders, read on the main thread once in a run of the application, so that pooled jobs can be
// handed them.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/program.h"
#include "engine/host/data_folder.h"

namespace Nimbra::V2::Client {

struct ClientFileSystemHelper {
    const std::filesystem::path PersistentDataPath = Engine::DataFolder::Path();
    const std::filesystem::path DataPath = Engine::ShareDirectory();

    // Any thread may ask. Asked first on a pooled thread, it waits there until the main thread has made it.
    static std::shared_ptr<ClientFileSystemHelper> Instance();
};

}  // namespace Nimbra::V2::Client
