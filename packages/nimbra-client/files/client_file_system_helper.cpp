/*
 * Makes the shared folder helper on the main thread, keeps it under a mutex, and drops it when the
 * frame loop stops.
 */
#include "packages/nimbra-client/files/client_file_system_helper.h"

#include <mutex>

#include "engine/scene/frame_loop.h"
#include "packages/nimbra-client/nimbra_callback.h"

namespace Nimbra::V2::Client {
namespace {

using namespace Engine;

std::mutex guard;
std::shared_ptr<ClientFileSystemHelper> instance;

Task<std::shared_ptr<ClientFileSystemHelper>> MadeOnMainThread() {
    // Another run of the application may have other folders.
    static const Subscription forgetting = FrameLoop::Stopped().Subscribe([] {
        const std::lock_guard lock(guard);
        instance = nullptr;
    });
    const std::lock_guard lock(guard);
    // Several threads may have found no instance and queued this task, so only the first run makes
    // one.
    if (!instance) instance = std::make_shared<ClientFileSystemHelper>();
    co_return instance;
}

}  // namespace

std::shared_ptr<ClientFileSystemHelper> ClientFileSystemHelper::Instance() {
    {
        // The lock ends with this block. Held during the wait below, it would block the main
        // thread's task, and neither would go on.
        const std::lock_guard lock(guard);
        if (instance) return instance;
    }
    return NimbraCallback::RunOnMainThreadContext<std::shared_ptr<ClientFileSystemHelper>>(MadeOnMainThread)
        .get();
}

}  // namespace Nimbra::V2::Client
