#include "packages/nimbra-core/logging/log_event.h"

#include <atomic>
#include <filesystem>

#include "engine/core/format.h"

namespace Nimbra::V2::Core {

std::optional<std::string> LogEvent::CallerTag() const {
    if (!filePath) return std::nullopt;
    return Engine::Format("{0}:{1}", std::filesystem::path(*filePath).filename().string(), lineNumber);
}

int LogEvent::CurrentThreadId() {
    static std::atomic<int> count = 0;
    thread_local const int id = ++count;
    return id;
}

}  // namespace Nimbra::V2::Core
