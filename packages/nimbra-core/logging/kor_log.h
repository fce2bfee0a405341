// Logging without a logger in hand: KorLog writes to the innermost LoggerScope of the running task, or else
// to the root.
#pragma once

#include "packages/nimbra-core/logging/logger.h"

namespace Nimbra::V2::Core {

// Makes a logger the ambient one of this task and of the tasks it starts; its caller does not see it. Scopes
// belong to the main thread, and other threads see the root.
class [[nodiscard]] LoggerScope {
public:
    explicit LoggerScope(LoggerPtr logger);
    LoggerScope(const LoggerScope&) = delete;
    ~LoggerScope();

    static LoggerPtr Current();
    // Over a child of the current logger.
    static LoggerScope Create(std::string name, const Engine::Json& parameters = {});
    // With parameters, over an unnamed child that carries them.
    static LoggerScope Create(LoggerPtr logger, const Engine::Json& parameters = {});

    const LoggerPtr Logger;

    // Brings back what was ambient when this scope was made.
    void Dispose();

private:
    std::shared_ptr<void> original;
    bool disposed = false;
};

class KorLog {
public:
    static constexpr LogLevel DefaultMinimumLevel = Logger::DefaultMinimumLevel;

    // The installed root, or the default logger.
    static LoggerPtr Root();
    // Returns the root so far. Null goes back to the default logger.
    static LoggerPtr ExchangeRootLogger(LoggerPtr logger);

    static bool IsEnabled(LogLevel level) { return LoggerScope::Current()->IsEnabled(level); }
    NIMBRA_LOG_OPERATIONS(static, )

private:
    static void WriteImpl(LogLayer layer, LogLevel level, std::string_view message,
                          const Engine::Json& parameters, std::exception_ptr exception,
                          std::source_location caller) {
        LoggerScope::Current()->WriteImpl(layer, level, message, parameters, std::move(exception), caller);
    }
};

}  // namespace Nimbra::V2::Core
