// The engine's folders, read once in a run of the application so that pooled jobs can be handed them.
#pragma once

#include <memory>

#include "engine/core/program.h"

#include "engine/host/data_folder.h"
#include "engine/scene/frame_loop.h"

namespace Nimbra::V2::Client {

struct ClientFileSystemHelper {
    const std::filesystem::path PersistentDataPath = Engine::DataFolder::Path();
    const std::filesystem::path DataPath = Engine::ShareDirectory();

    // The first call must be on the main thread.
    static const std::shared_ptr<ClientFileSystemHelper>& Instance() {
        static std::shared_ptr<ClientFileSystemHelper> instance;
        static const Engine::Subscription forgetting =
            Engine::FrameLoop::Stopped().Subscribe([] { instance = nullptr; });
        if (!instance) instance = std::make_shared<ClientFileSystemHelper>();
        return instance;
    }
};

}  // namespace Nimbra::V2::Client
