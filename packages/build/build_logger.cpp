#include "packages/build/build_logger.h"

#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

namespace Korvin::Build {

void BuildLogger::Log(std::string_view message) {
    Engine::Log::Info(Engine::Format("{0} {1}", Prefix, message));
}

void BuildLogger::LogWarning(std::string_view message) {
    Engine::Log::Warning(Engine::Format("{0} {1}", Prefix, message));
}

void BuildLogger::LogError(std::string_view message) {
    Engine::Log::Error(Engine::Format("{0} {1}", ErrorPrefix, message));
}

void BuildLogger::LogException(const std::exception_ptr& exception) {
    if (!Engine::ErrorMessage(exception).starts_with(ErrorPrefix)) Engine::Log::Error(ErrorPrefix);
    Engine::Log::Exception(exception);
}

}  // namespace Korvin::Build
