#include "packages/nimbra-core/logging/kor_log.h"

#include <atomic>

#include "engine/core/scheduler.h"

namespace Nimbra::V2::Core {
using namespace Engine;

namespace {
std::atomic<LoggerPtr> root;
}

LoggerScope::LoggerScope(LoggerPtr logger) : Logger(std::move(logger)), original(TaskContext::Get()) {
    TaskContext::Set(Logger);
}

LoggerScope::~LoggerScope() {
    // A waiting task that is destroyed unwinds inside another task, whose logger must stay.
    if (!disposed && TaskContext::Get() == Logger) Dispose();
}

LoggerPtr LoggerScope::Current() {
    if (!Scheduler::IsMainThread() || !TaskContext::Get()) return KorLog::Root();
    return std::static_pointer_cast<Core::Logger>(TaskContext::Get());
}

LoggerScope LoggerScope::Create(std::string name, const Json& parameters) {
    return LoggerScope(Current()->CreateChild(std::move(name), parameters));
}

LoggerScope LoggerScope::Create(LoggerPtr logger, const Json& parameters) {
    return LoggerScope(parameters.is_null() ? logger : logger->CreateChild({}, parameters));
}

void LoggerScope::Dispose() {
    disposed = true;
    TaskContext::Set(original);
}

LoggerPtr KorLog::Root() {
    const LoggerPtr installed = root;
    return installed ? installed : Logger::Default();
}

LoggerPtr KorLog::ExchangeRootLogger(LoggerPtr logger) {
    const LoggerPtr previous = root.exchange(std::move(logger));
    return previous ? previous : Logger::Default();
}

}  // namespace Nimbra::V2::Core
