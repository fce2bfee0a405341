// The engine's folders, read once so that pooled jobs can be handed them.
#pragma once

#include <memory>

#include "engine/core/program.h"

#include "engine/host/data_folder.h"

namespace Nimbra::V2::Client {

struct ClientFileSystemHelper {
    const std::filesystem::path PersistentDataPath = Engine::DataFolder::Path();
    const std::filesystem::path DataPath = Engine::ShareDirectory();

    // The first call must be on the main thread.
    static const std::shared_ptr<ClientFileSystemHelper>& Instance() {
        static const auto instance = std::make_shared<ClientFileSystemHelper>();
        return instance;
    }
};

}  // namespace Nimbra::V2::Client
